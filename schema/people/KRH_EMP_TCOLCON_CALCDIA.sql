/* Base salary of an employee by date: the salary rows of a date row (KRH_EMP_TCOLCON_DIA), each
   with the reason of the change (BDCODMAS, KRH_BASE_TMOTAUMSAL; null when none) and the date on
   which it takes effect (BDDATAEFEITO; a row written without one takes effect on its own date).
   Several rows of one date differ by effect date and reason; BDSEQCALCDIA only tells them apart
   and is given by the database. BDDESCSALVAR: a text shown with the salary. BDCONTRCOL: 0
   employee, 1 contributor. */
CREATE SEQUENCE GEN_KRH_EMP_TCOLCON_CALCDIA;

CREATE TABLE KRH_EMP_TCOLCON_CALCDIA (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDDATACOL     DATE NOT NULL,
  BDSEQCALCDIA  INTEGER NOT NULL,
  BDDATAEFEITO  DATE,
  BDCODMAS      INTEGER,
  BDSALBASECOL  DM_MONEY,
  BDDESCSALVAR  VARCHAR(90),
  BDCONTRCOL    INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_CALCDIA PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOLCON_CALCDIA_V ON KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL);

CREATE INDEX IDX_KRH_EMP_TCOLCON_CALCDIA_EF ON KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDCODMAS);

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TCOLCON_CALCDIA FOR KRH_EMP_TCOLCON_CALCDIA
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.BDSEQCALCDIA IS NULL) THEN
    NEW.BDSEQCALCDIA = NEXT VALUE FOR GEN_KRH_EMP_TCOLCON_CALCDIA;
  IF (NEW.BDDATAEFEITO IS NULL) THEN
    NEW.BDDATAEFEITO = NEW.BDDATACOL;
END^
SET TERM ; ^

/* The salary row of each contract in force at the end of the session's competence month
   (USER_SESSION W_ANOMES, yyyymm): of the rows whose date and effect date (its date when empty)
   fall in a month not after it, the one of the latest date and, within that date, of the latest
   effect date; of rows alike, the last written. One row per contract: a date whose changes all take
   effect after the month leaves the earlier salary in force. Without a competence set, the latest
   date and its latest effect.
   The month's last day is worked out once per read (L: none before year 1, no row then; a
   month number above 12 counts as December); the latest date is found by walking the
   index down from it, and only that date's rows are ordered, so a row costs the same whatever the
   length of the contract's history. */
CREATE VIEW VW_KRH_EMP_TCOLCON_CALCDIA AS
SELECT C.*
FROM (SELECT MAX(CASE
               WHEN M.ANOMES IS NULL OR M.ANOMES >= 999912 THEN DATE '9999-12-31'
               WHEN M.ANOMES >= 101 THEN DATEADD(-1 DAY TO DATEADD(MINVALUE(MOD(M.ANOMES, 100), 12) MONTH TO
                 CAST((M.ANOMES / 100) || '-01-01' AS DATE))) END) LIMITE
      FROM (SELECT CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER) ANOMES
            FROM RDB$DATABASE) M) L
JOIN KRH_EMP_TCOLCON_CALCDIA C ON (
  C.BDDATACOL = (
    SELECT MAX(X.BDDATACOL) FROM KRH_EMP_TCOLCON_CALCDIA X
    WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
      AND X.BDDATACOL <= L.LIMITE AND COALESCE(X.BDDATAEFEITO, X.BDDATACOL) <= L.LIMITE)
  AND C.BDSEQCALCDIA = (
    SELECT FIRST 1 Y.BDSEQCALCDIA FROM KRH_EMP_TCOLCON_CALCDIA Y
    WHERE Y.BDCODEMP = C.BDCODEMP AND Y.BDCODCOL = C.BDCODCOL AND Y.BDDATACOL = C.BDDATACOL
      AND COALESCE(Y.BDDATAEFEITO, Y.BDDATACOL) <= L.LIMITE
    ORDER BY COALESCE(Y.BDDATAEFEITO, Y.BDDATACOL) DESC, Y.BDSEQCALCDIA DESC));
