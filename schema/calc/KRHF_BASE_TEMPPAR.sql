/* A company's payroll parameters by competence month: a row holds from BDREFEMP until the month
   before the company's next row. BDUSANOMESOCIAL ("TRUE"/"FALSE"): lists show an employee's social
   name in place of the registered one. */
CREATE TABLE KRHF_BASE_TEMPPAR (
  BDCODEMP         INTEGER NOT NULL,
  BDREFEMP         INTEGER NOT NULL,
  BDUSANOMESOCIAL  DM_BOOL,
  CONSTRAINT PK_KRHF_BASE_TEMPPAR PRIMARY KEY (BDCODEMP, BDREFEMP)
);
