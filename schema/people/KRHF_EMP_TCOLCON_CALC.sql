/* Payroll parameters of a contract by competence month: pay period, income-tax dependents,
   income-tax base of the advance and supplementary-pension amounts. A row holds from BDREFCOL
   until the month before the contract's next row. */
CREATE TABLE KRHF_EMP_TCOLCON_CALC (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDREFCOL              INTEGER NOT NULL,
  BDCONTRCOL            INTEGER,
  BDFORMAPAGTOCOL       INTEGER,
  BDNRODEPIRCOL         INTEGER,
  BDBASEIRRFADCOL       DM_MONEY,
  BDVALORPREVPRIVNCOL   DM_MONEY,
  BDVALORPREVPRIV13COL  DM_MONEY,
  BDCODREND             INTEGER,
  CONSTRAINT PK_KRHF_EMP_TCOLCON_CALC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRHF_EMP_TCOLCON_CALC_V ON KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL);

/* The contract's payroll parameters in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_EMP_TCOLCON_CALC AS
SELECT C.*
FROM KRHF_EMP_TCOLCON_CALC C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRHF_EMP_TCOLCON_CALC X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
