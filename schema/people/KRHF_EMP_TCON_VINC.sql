/* GPS payment code of a contributor and whether the INSS withheld is deducted in the income-tax
   base, by competence month: a row holds from BDREFCOL until the next row of the same contract. */
CREATE TABLE KRHF_EMP_TCON_VINC (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDREFCOL           INTEGER NOT NULL,
  BDCODGPS           INTEGER,
  BDDESCINSSDOIRCOL  VARCHAR(5),
  CONSTRAINT PK_KRHF_EMP_TCON_VINC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRHF_EMP_TCON_VINC_V ON KRHF_EMP_TCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL);

/* The row of each contract in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_EMP_TCON_VINC AS
SELECT C.*
FROM KRHF_EMP_TCON_VINC C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRHF_EMP_TCON_VINC X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
