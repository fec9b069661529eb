/* A company's exemption certificates (CEBAS) as its eSocial employer record reports them: the
   granting body BDCODORESP, the certificate number, its issue and expiry dates. */
CREATE TABLE TEMPRESAS_ISENCOES (
  BDCODEMP          INTEGER NOT NULL,
  BDCODISENCAO      INTEGER NOT NULL,
  BDCODORESP        INTEGER,
  BDNUMCERTIFICADO  VARCHAR(40),
  BDDTEMISSAO       DATE,
  BDDTVENCIMENTO    DATE,
  CONSTRAINT PK_TEMPRESAS_ISENCOES PRIMARY KEY (BDCODEMP, BDCODISENCAO)
);
