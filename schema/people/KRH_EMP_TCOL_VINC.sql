/* Link values of an employee by competence month: the union and the payslip message code hold
   from BDREFCOL until the next row of the same employee. */
CREATE TABLE KRH_EMP_TCOL_VINC (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFCOL      INTEGER NOT NULL,
  BDCODMEN      INTEGER,
  BDCODSINTRAB  INTEGER,
  BDCODSINTRABCLA  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_VINC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOL_VINC_V ON KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL);

/* The row of each employee in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_VINC AS
SELECT C.*
FROM KRH_EMP_TCOL_VINC C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOL_VINC X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
