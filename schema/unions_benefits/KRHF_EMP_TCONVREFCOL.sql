/* The meal-voucher agreement an employee uses on each weekday (BDDIASEMCONVREF, 1 Sunday to 7
   Saturday) with the number of meals. The rows of one BDREFCONVREF are the employee's weekly plan
   from that competence month on. */
CREATE TABLE KRHF_EMP_TCONVREFCOL (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDCODCONVREF     INTEGER NOT NULL,
  BDREFCONVREF     INTEGER NOT NULL,
  BDDIASEMCONVREF  INTEGER NOT NULL,
  BDQTDCONVREF     INTEGER,
  CONSTRAINT PK_KRHF_EMP_TCONVREFCOL PRIMARY KEY (BDCODCONVREF, BDCODEMP, BDCODCOL, BDDIASEMCONVREF, BDREFCONVREF)
);

/* An employee's plans, latest competence first: the month reads each employee's plan in force
   (the latest BDREFCONVREF not after the competence) without reading every employee's rows. */
CREATE DESCENDING INDEX IDX_KRHF_EMP_TCONVREFCOL_COL ON KRHF_EMP_TCONVREFCOL (BDCODEMP, BDCODCOL, BDREFCONVREF);
