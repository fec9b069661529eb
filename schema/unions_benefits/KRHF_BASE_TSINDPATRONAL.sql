/* Employer unions: code, CNPJ and name. A company names its employer union by competence month
   (KRHF_BASE_TEMPGRCS); union-contribution guides and typed employer contributions name it too. */
CREATE TABLE KRHF_BASE_TSINDPATRONAL (
  BDCODSINPAT   INTEGER NOT NULL,
  BDCNPJSINPAT  VARCHAR(20),
  BDDESCSINPAT  VARCHAR(100),
  CONSTRAINT PK_KRHF_BASE_TSINDPATRONAL PRIMARY KEY (BDCODSINPAT)
);
