/* Log of payroll taxes exported to the common tax-payment register: export key, company, tax,
   reference, payment reference and quota. */
CREATE TABLE TEXPORTACAO_IMPOSTOS (
  BDCHAVEEXP  INTEGER NOT NULL,
  BDCODEMP    INTEGER,
  BDCODIMP    INTEGER,
  BDREFERE    INTEGER,
  BDREFCOMP   INTEGER,
  BDTIPO      INTEGER,
  CONSTRAINT PK_TEXPORTACAO_IMPOSTOS PRIMARY KEY (BDCHAVEEXP)
);
