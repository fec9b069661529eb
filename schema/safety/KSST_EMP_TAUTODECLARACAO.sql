/* A company's health and safety self-declarations, numbered within the company: issue date, the
   period of the declared condition, the receipt and the responsible partner (BDCODSOC of
   EMPRESAS_TSOC_REF). */
CREATE TABLE KSST_EMP_TAUTODECLARACAO (
  BDCODEMP          INTEGER NOT NULL,
  BDCODIGO          INTEGER NOT NULL,
  BDDATAEMISSAO     DATE,
  BDINICONDICAO     DATE,
  BDFIMCONDICAO     DATE,
  BDRECIBO          VARCHAR(60),
  BDCODRESPONSAVEL  INTEGER,
  CONSTRAINT PK_KSST_EMP_TAUTODECLARACAO PRIMARY KEY (BDCODEMP, BDCODIGO)
);
