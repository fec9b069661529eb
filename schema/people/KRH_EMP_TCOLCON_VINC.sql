/* Link values of a contract by competence month: the cost-centre plan, cost centre and worker
   class hold from BDREFCOL until the next row of the same contract. */
CREATE TABLE KRH_EMP_TCOLCON_VINC (
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDREFCOL     INTEGER NOT NULL,
  BDCODCENTRO  INTEGER,
  BDCODTPCC    INTEGER,
  BDCODCLA     INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_VINC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);

/* The row of each contract in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOLCON_VINC AS
SELECT C.*
FROM KRH_EMP_TCOLCON_VINC C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOLCON_VINC X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
