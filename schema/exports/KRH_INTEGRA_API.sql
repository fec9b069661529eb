/* Per-company settings of an outside web API (BDAPI: 0 BRMED, 1 Sólides): the platform's base
   address (BDURL, ending with "/") and the credentials it is spoken to with. The credentials live
   only here: no search list, message or exchange file carries them. */
CREATE TABLE KRH_INTEGRA_API (
  BDCODEMP        INTEGER NOT NULL,
  BDAPI           INTEGER NOT NULL,
  BDURL           VARCHAR(500),
  BDTOKEN         VARCHAR(1000),
  BDUSUARIO       VARCHAR(200),
  BDPASSWORD      VARCHAR(200),
  BDCLIENTID      VARCHAR(500),
  BDCLIENTSECRET  VARCHAR(1000),
  CONSTRAINT PK_KRH_INTEGRA_API PRIMARY KEY (BDCODEMP, BDAPI)
);
