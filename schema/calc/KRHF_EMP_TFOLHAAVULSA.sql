/* Totals of an employee's separate payroll (profit sharing and other one-off calculations of
   KRH_BASE_TTIPOCALCAVUL) dated BDDATAFA. 
   BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the payment falls in.
   BDORDEM: the employee's allocation (KRHF_EMP_TPREPFN) the values were calculated under. */
CREATE TABLE KRHF_EMP_TFOLHAAVULSA (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDCODTCA      INTEGER NOT NULL,
  BDDATAFA      DATE NOT NULL,
  BDDATAPGTOFA  DATE,
  BDREF         INTEGER,
  BDBINSS13FA   DOUBLE PRECISION,
  BDBFGTS13FA   DOUBLE PRECISION,
  BDREFIRRFESOCIAL  INTEGER,
  BDORDEM    INTEGER,
  CONSTRAINT PK_KRHF_EMP_TFOLHAAVULSA PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA)
);
