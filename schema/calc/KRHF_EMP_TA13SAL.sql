/* Totals of the advance of an employee's 13th salary (BDREFA13, the competence month yyyymm of the
   advance).
   BDFGTSA13 the FGTS of the advance, BDBRAISA13 its RAIS base; BDCALCFERA13 ("TRUE"/"FALSE")
   the advance was paid with a vacation.
   BDORDEM: the employee's allocation (KRHF_EMP_TPREPFN) the values were calculated under. */
CREATE TABLE KRHF_EMP_TA13SAL (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDLIQUIDO DOUBLE PRECISION,
  BDREFA13       INTEGER NOT NULL,
  BDDATAPGTOA13  DATE,
  BDBASEFGTSA13  DOUBLE PRECISION,
  BDFGTSA13          DOUBLE PRECISION,
  BDBRAISA13         DOUBLE PRECISION,
  BDCALCFERA13       DM_BOOL,
  BDORDEM    INTEGER,
  BDBASEIRA13          DM_MONEY,
  BDVALORIRA13         DM_MONEY,
  BDSALBASEA13         DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TA13SAL PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFA13)
);
