/* Social name, race and disability data of a contract by competence month: a row holds from
   BDREFCOL until the next row of the same contract. Disability flags hold "TRUE"/"FALSE";
   BDGERARNMSOCIAL "TRUE" when documents are produced under the social name. BDCOTADEF (counts in
   the company's disability quota) is a BOOLEAN: read and written as 0/1 by the record, and read as
   a truth text by "coalesce(FIS.BDCOTADEF, 'FALSE')", which gives 'TRUE' or 'FALSE'. */
CREATE TABLE KRH_EMP_TCOLCON_FIS (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDREFCOL         INTEGER NOT NULL,
  BDCONTRCOL       INTEGER,
  BDNMSOCIAL       VARCHAR(100),
  BDGERARNMSOCIAL  VARCHAR(5),
  BDCORCOL         INTEGER,
  BDDEFCOL         DM_BOOL,
  BDDEFFIS         DM_BOOL,
  BDDEFVIS         DM_BOOL,
  BDDEFAUD         DM_BOOL,
  BDDEFMEN         DM_BOOL,
  BDDEFINT         DM_BOOL,
  BDREAB           DM_BOOL,
  BDCOTADEF        BOOLEAN,
  BDOBSDEFFISCOL   VARCHAR(1000),
  CONSTRAINT PK_KRH_EMP_TCOLCON_FIS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOLCON_FIS_V ON KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL);

/* The row of each contract in force at the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOLCON_FIS AS
SELECT C.*
FROM KRH_EMP_TCOLCON_FIS C
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOLCON_FIS X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
