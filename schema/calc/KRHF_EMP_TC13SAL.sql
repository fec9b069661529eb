/* Totals of a complement of an employee's 13th salary: BDREF13 is the competence of the 13th
   salary it completes, BDREFC13 the complement's own; its bases may be negative.
   BDVALORINSSC13: the INSS the complement withholds.
   BDORDEM: the employee's allocation (KRHF_EMP_TPREPFN) the values were calculated under. */
CREATE TABLE KRHF_EMP_TC13SAL (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDREF13        INTEGER NOT NULL,
  BDREFC13       INTEGER NOT NULL,
  BDDATAPGTOC13  DATE,
  BDBASEINSSC13  DOUBLE PRECISION,
  BDBASEFGTSC13  DOUBLE PRECISION,
  BDVALORINSSC13    DOUBLE PRECISION,
  BDORDEM    INTEGER,
  CONSTRAINT PK_KRHF_EMP_TC13SAL PRIMARY KEY (BDCODEMP, BDCODCOL, BDREF13, BDREFC13)
);
