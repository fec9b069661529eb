/* An employee's special hourly wages by date: the value of one wage of the company's catalogue
   (KRH_BASE_TSALHORESP, BDCODSHE) from BDDATASHE on, until the next row of the same wage, with
   the reason of the change (null when none) and the date on which it took effect. BDCODEMPSHE is
   the company of the row, equal to BDCODEMP. The history of the wages (KRH_EMP_THIST_AUMHE)
   writes these rows. */
CREATE TABLE KRH_EMP_TCOL_SHE (
  BDCODEMPSHE     INTEGER,
  BDCODCOL        INTEGER NOT NULL,
  BDCODEMP        INTEGER NOT NULL,
  BDCODSHE        INTEGER NOT NULL,
  BDDATASHE       DATE NOT NULL,
  BDCODMAS        INTEGER,
  BDSALSHE        DM_MONEY,
  BDDATAEFEITOHE  DATE,
  CONSTRAINT PK_KRH_EMP_TCOL_SHE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOL_SHE_V ON KRH_EMP_TCOL_SHE (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE);

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TCOL_SHE FOR KRH_EMP_TCOL_SHE
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.BDCODEMPSHE IS NULL) THEN
    NEW.BDCODEMPSHE = NEW.BDCODEMP;
END^
SET TERM ; ^

/* The value of each kind of special hourly wage of each employee in force at the end of the
   session's competence month (USER_SESSION W_ANOMES, yyyymm): the latest row dated in that month
   or before. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_SHE AS
SELECT S.*
FROM KRH_EMP_TCOL_SHE S
WHERE S.BDDATASHE = (
  SELECT MAX(X.BDDATASHE) FROM KRH_EMP_TCOL_SHE X
  WHERE X.BDCODEMP = S.BDCODEMP AND X.BDCODCOL = S.BDCODCOL AND X.BDCODSHE = S.BDCODSHE
    AND EXTRACT(YEAR FROM X.BDDATASHE) * 100 + EXTRACT(MONTH FROM X.BDDATASHE) <=
        COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* The same rows under the name the complementary-payroll grid reads. */
CREATE VIEW VW_KRH_EMP_TCOL_SHE_COMP AS
SELECT * FROM VW_KRH_EMP_TCOL_SHE;

SET TERM ^ ;
/* The special hourly wages in force at the end of month PREF (yyyymm) of the employees chosen by
   PEMPRESA and PCOLABORADOR (conditions on BDCODEMP and BDCODCOL; blank: all), each with the
   catalogue's pay item, initial value and texts; the rows of one employee next to each other. Per
   employee and wage, of the rows dated and taking effect (their date when no effect date) by the
   month's end, the latest date: a change taking effect in a later month leaves the earlier value. */
CREATE OR ALTER PROCEDURE SP_KRH_BASE_TSALHORESP (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
                                                  PREF INTEGER)
RETURNS (
  BDCODEMPSHE     INTEGER,
  BDCODCOL        INTEGER,
  BDCODEMP        INTEGER,
  BDCODSHE        INTEGER,
  BDCODMAS        INTEGER,
  BDSALSHE        DM_MONEY,
  BDDATASHE       DATE,
  BDCODVER        INTEGER,
  BDSALINISHE     DOUBLE PRECISION,
  BDDESCVERBASHE  VARCHAR(5),
  BDDESCSHE       VARCHAR(100))
AS
DECLARE VARIABLE ULT DATE;
BEGIN
  IF (PREF IS NULL OR PREF <= 0) THEN EXIT;
  ULT = DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST((PREF / 100) || '-' || MOD(PREF, 100) || '-1' AS DATE)));
  FOR EXECUTE STATEMENT (
      'select X.BDCODEMPSHE, X.BDCODCOL, X.BDCODEMP, X.BDCODSHE, X.BDCODMAS, X.BDSALSHE, X.BDDATASHE,'
   || ' X.BDCODVER, X.BDSALINISHE, X.BDDESCVERBASHE, X.BDDESCSHE'
   || ' from (select S.*, C.BDCODVER, C.BDSALINISHE, C.BDDESCVERBASHE, C.BDDESCSHE from KRH_EMP_TCOL_SHE S'
   || ' left join KRH_BASE_TSALHORESP C on (C.BDCODEMP = S.BDCODEMP and C.BDCODSHE = S.BDCODSHE)'
   || ' where S.BDDATASHE = (select max(Y.BDDATASHE) from KRH_EMP_TCOL_SHE Y where Y.BDCODEMP = S.BDCODEMP'
   || ' and Y.BDCODCOL = S.BDCODCOL and Y.BDCODSHE = S.BDCODSHE and Y.BDDATASHE <= cast(:ULT as date)'
   || ' and coalesce(Y.BDDATAEFEITOHE, Y.BDDATASHE) <= cast(:ULT as date))) X'
   || ' where ' || KRH_FN_COND_FILTRO(:PEMPRESA, 'X') || ' and ' || KRH_FN_COND_FILTRO(:PCOLABORADOR, 'X')
   || ' order by X.BDCODEMP, X.BDCODCOL, X.BDCODSHE')
      (ULT := ULT)
      INTO :BDCODEMPSHE, :BDCODCOL, :BDCODEMP, :BDCODSHE, :BDCODMAS, :BDSALSHE, :BDDATASHE, :BDCODVER,
           :BDSALINISHE, :BDDESCVERBASHE, :BDDESCSHE
  DO SUSPEND;
END^

/* The same for complementary payrolls, by effect date: per employee and wage, the value whose
   effect date (its own date when it has none) is the latest not after the end of month PREF, so
   that a change recorded later with an earlier effect counts in the month it took effect; with
   that effect date. */
CREATE OR ALTER PROCEDURE SP_KRH_BASE_TSALHORESP_COMP (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
                                                       PREF INTEGER)
RETURNS (
  BDCODEMPSHE     INTEGER,
  BDCODCOL        INTEGER,
  BDCODEMP        INTEGER,
  BDCODSHE        INTEGER,
  BDCODMAS        INTEGER,
  BDSALSHE        DM_MONEY,
  BDDATASHE       DATE,
  BDCODVER        INTEGER,
  BDSALINISHE     DOUBLE PRECISION,
  BDDESCVERBASHE  VARCHAR(5),
  BDDESCSHE       VARCHAR(100),
  BDDATAEFEITOHE  DATE)
AS
DECLARE VARIABLE ULT DATE;
BEGIN
  IF (PREF IS NULL OR PREF <= 0) THEN EXIT;
  ULT = DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST((PREF / 100) || '-' || MOD(PREF, 100) || '-1' AS DATE)));
  FOR EXECUTE STATEMENT (
      'select X.BDCODEMPSHE, X.BDCODCOL, X.BDCODEMP, X.BDCODSHE, X.BDCODMAS, X.BDSALSHE, X.BDDATASHE,'
   || ' X.BDCODVER, X.BDSALINISHE, X.BDDESCVERBASHE, X.BDDESCSHE, X.BDDATAEFEITOHE'
   || ' from (select S.*, C.BDCODVER, C.BDSALINISHE, C.BDDESCVERBASHE, C.BDDESCSHE from KRH_EMP_TCOL_SHE S'
   || ' left join KRH_BASE_TSALHORESP C on (C.BDCODEMP = S.BDCODEMP and C.BDCODSHE = S.BDCODSHE)'
   || ' where S.BDDATASHE = (select first 1 Y.BDDATASHE from KRH_EMP_TCOL_SHE Y where Y.BDCODEMP = S.BDCODEMP'
   || ' and Y.BDCODCOL = S.BDCODCOL and Y.BDCODSHE = S.BDCODSHE'
   || ' and coalesce(Y.BDDATAEFEITOHE, Y.BDDATASHE) <= cast(:ULT as date)'
   || ' order by coalesce(Y.BDDATAEFEITOHE, Y.BDDATASHE) desc, Y.BDDATASHE desc)) X'
   || ' where ' || KRH_FN_COND_FILTRO(:PEMPRESA, 'X') || ' and ' || KRH_FN_COND_FILTRO(:PCOLABORADOR, 'X')
   || ' order by X.BDCODEMP, X.BDCODCOL, X.BDCODSHE')
      (ULT := ULT)
      INTO :BDCODEMPSHE, :BDCODCOL, :BDCODEMP, :BDCODSHE, :BDCODMAS, :BDSALSHE, :BDDATASHE, :BDCODVER,
           :BDSALINISHE, :BDDESCVERBASHE, :BDDESCSHE, :BDDATAEFEITOHE
  DO SUSPEND;
END^
SET TERM ; ^
