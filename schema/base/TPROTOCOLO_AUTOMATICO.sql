/* Protocols recorded automatically when a module posts a document: per company, the reference
   (yyyymm), the system that posted it (BDCODSIS), the kind (4 a guide of the tax-payment register)
   and the guide's key, at the moment of posting. */
CREATE SEQUENCE GEN_TPROTOCOLO_AUTOMATICO;
CREATE TABLE TPROTOCOLO_AUTOMATICO (
  BDCODPROTOCOLO  INTEGER NOT NULL,
  BDCODEMP        INTEGER NOT NULL,
  BDREFERENCIA    INTEGER,
  BDCODSIS        INTEGER,
  BDTIPOPROTOCOLO INTEGER,
  BDCHAVEDARF     INTEGER,
  BDDATAHORA      TIMESTAMP,
  CONSTRAINT PK_TPROTOCOLO_AUTOMATICO PRIMARY KEY (BDCODPROTOCOLO)
);
