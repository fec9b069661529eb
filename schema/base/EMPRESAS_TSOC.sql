/* A company's partners: the legal representative's CPF and the partner's phones, fax and e-mail
   (the name by competence month is in EMPRESAS_TSOC_REF). */
CREATE TABLE EMPRESAS_TSOC (
  BDCODEMP           INTEGER NOT NULL,
  BDCODSOC           INTEGER NOT NULL,
  BDCPFRESPLEGALSOC  VARCHAR(14),
  BDDDDSOC           INTEGER,
  BDTELRESSOC        VARCHAR(20),
  BDDDCELSOC         INTEGER,
  BDTELCELSOC        VARCHAR(20),
  BDDDDFAXSOC        INTEGER,
  BDFAXSOC           VARCHAR(20),
  BDEMAILSOC         VARCHAR(100),
  CONSTRAINT PK_EMPRESAS_TSOC PRIMARY KEY (BDCODEMP, BDCODSOC)
);
