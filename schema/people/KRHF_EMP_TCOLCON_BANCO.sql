/* Where and how a contract's net pay is paid, by competence month: bank, branch, account,
   account type, payment mode, salary card and PIX key. A row holds from BDREFCOL until the
   month before the contract's next row. */
CREATE TABLE KRHF_EMP_TCOLCON_BANCO (
  BDCODEMP               INTEGER NOT NULL,
  BDCODCOL               INTEGER NOT NULL,
  BDREFCOL               INTEGER NOT NULL,
  BDCODBAN               INTEGER,
  BDCODAG                INTEGER,
  BDCTADEPCOL            VARCHAR(20),
  BDDIGCTADEPCOL         VARCHAR(2),
  BDTIPOCTACOL           INTEGER,
  BDMODOPAGTOCOL         INTEGER,
  BDCARTAOSALCOL         VARCHAR(30),
  BDMODOPAGTOCOLPIXTPCH  INTEGER,
  BDMODOPAGTOCOLPIXCH    VARCHAR(100),
  CONSTRAINT PK_KRHF_EMP_TCOLCON_BANCO PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRHF_EMP_TCOLCON_BANCO_V ON KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL);

/* The account in force at the session's competence month (USER_SESSION W_ANOMES): the latest
   row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_EMP_TCOLCON_BANCO AS
SELECT C.*
FROM KRHF_EMP_TCOLCON_BANCO C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRHF_EMP_TCOLCON_BANCO X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
