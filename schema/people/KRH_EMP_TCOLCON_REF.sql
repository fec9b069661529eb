/* Payroll options of a contract by competence month: BDUTILIZADESCSIMPLIFICADO ("TRUE"/"FALSE")
   whether the simplified monthly income-tax deduction is used; BDINATIVO ("TRUE"/"FALSE") the
   contract is inactive from that month on. A row holds from BDREFCOL until the
   next row of the same contract. */
CREATE TABLE KRH_EMP_TCOLCON_REF (
  BDCODEMP                   INTEGER NOT NULL,
  BDCONTRCOL                 INTEGER,
  BDCODCOL                   INTEGER NOT NULL,
  BDREFCOL                   INTEGER NOT NULL,
  BDUTILIZADESCSIMPLIFICADO  DM_BOOL,
  BDINATIVO                  DM_BOOL,
  CONSTRAINT PK_KRH_EMP_TCOLCON_REF PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOLCON_REF_V ON KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL);

/* The row of each contract in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOLCON_REF AS
SELECT C.*
FROM KRH_EMP_TCOLCON_REF C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOLCON_REF X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
