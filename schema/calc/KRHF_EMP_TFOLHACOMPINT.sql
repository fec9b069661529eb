/* Totals of an employee's complementary payroll of the intermittent work of a competence month
   (BDREFFN, yyyymm) paid on BDDATAPAGFC. BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the
   payment falls in.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none. */
CREATE TABLE KRHF_EMP_TFOLHACOMPINT (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDREFFN           INTEGER NOT NULL,
  BDREFCOMP         INTEGER,
  BDDATAPAGFC       DATE NOT NULL,
  BDREFIRRFESOCIAL  INTEGER,
  BDREFFC           INTEGER,
  BDCODACCONV       INTEGER,
  CONSTRAINT PK_KRHF_EMP_TFOLHACOMPINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
);
