/* Admission facts of an employee that change by competence month: the employment-link type,
   union membership and the judicial work permit with its process. A row holds from BDREFCOL until
   the next row of the same employee. BDSINDICALIZADOCOL and BDALVARACOL hold "TRUE"/"FALSE". */
CREATE TABLE KRH_EMP_TCOL_ADMREF (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDREFCOL            INTEGER NOT NULL,
  BDVINCEMPCOL        INTEGER,
  BDSINDICALIZADOCOL  VARCHAR(5),
  BDALVARACOL         VARCHAR(5),
  BDCODPROCESSO       INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ADMREF PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOL_ADMREF_V ON KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL);

/* The row of each employee in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_ADMREF AS
SELECT C.*
FROM KRH_EMP_TCOL_ADMREF C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOL_ADMREF X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
