/* A company's payroll links by competence month: the INSS table it uses (BDCODINSS). A row holds
   from BDREFEMP until the month before the company's next row. */
CREATE TABLE KRHF_BASE_TEMPVINC (
  BDCODEMP   INTEGER NOT NULL,
  BDREFEMP   INTEGER NOT NULL,
  BDCODINSS  INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPVINC PRIMARY KEY (BDCODEMP, BDREFEMP)
);
