/* Requests to download a company's eSocial data: the company with its CNPJ as stored (formatted,
   the root before "/") and name, the digital certificate to use and the request's situation. */
CREATE TABLE KRH_EMP_ESOCIAL_BAIXAR (
  BDCHAVE     INTEGER NOT NULL,
  BDCODEMP    INTEGER,
  BDCNPJEMP   VARCHAR(18),
  BDNOMEMP    VARCHAR(100),
  BDCODCERT   INTEGER,
  BDSITUACAO  INTEGER,
  CONSTRAINT PK_KRH_EMP_ESOCIAL_BAIXAR PRIMARY KEY (BDCHAVE)
);
CREATE INDEX IDX_KRH_EMP_ESOCIAL_BAIXAR_CNPJ ON KRH_EMP_ESOCIAL_BAIXAR (BDCNPJEMP);
