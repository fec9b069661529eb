/* The calculations to settle: one row per stored calculation of an employee or of an autonomous
   worker, with its net amount BDLIQUIDO. BDCHAVE numbers the calculations of a company (handed
   out by KRH_SP_CHAVE_BAIXACALC, never twice); BDTIPOCALC is the stored calculation code (1
   service of an autonomous worker, 2 13th salary, 3 its advance, 4 salary advance, 5 13th
   complement, 6 and 7 normal payroll, 8 and 9 complementary payroll, 10 vacation, 11 termination,
   12 transfer, 15 separate payroll, 16 complementary payroll of an agreement). BDREFERENCIA is the
   month of the calculation (the first month of an agreement, whose last month is BDREFERENCIAFIM),
   BDREFCOMP the month a complementary payroll belongs to; BDCODTER and BDCODSERV name the worker
   and service of code 1, BDCODTCA the kind of separate payroll, BDCODACCONV the agreement,
   BDCODCONTTI the intermittent-work contract (0 for none); BDINIPERAQUI, BDCODFER, BDINIGOZO and
   BDREFABONO the vacation of code 10; BDORDEMCALC the place of the calculation's kind in the
   settlement tree. */
CREATE TABLE KRHF_EMP_TDADOSCALC_BAIXA (
  BDCODEMP         INTEGER NOT NULL,
  BDCHAVE          INTEGER NOT NULL,
  BDTIPOCALC       INTEGER,
  BDCODCOL         INTEGER,
  BDCODTER         INTEGER,
  BDCODSERV        INTEGER,
  BDCODTCA         INTEGER,
  BDCODACCONV      INTEGER,
  BDCODCONTTI      INTEGER DEFAULT 0,
  BDREFERENCIA     INTEGER,
  BDREFERENCIAFIM  INTEGER,
  BDREFCOMP        INTEGER,
  BDDATA           DATE,
  BDINIPERAQUI     DATE,
  BDCODFER         INTEGER,
  BDINIGOZO        DATE,
  BDREFABONO       INTEGER,
  BDLIQUIDO        DM_MONEY,
  BDORDEMCALC      INTEGER,
  CONSTRAINT PK_KRHF_EMP_TDADOSCALC_BAIXA PRIMARY KEY (BDCODEMP, BDCHAVE)
);

/* The key service reads a company's highest key. */
CREATE DESC INDEX IX_TDADOSCALC_BAIXA_DESC ON KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE);

/* The tree lists a company's calculations by month. */
CREATE INDEX IX_TDADOSCALC_BAIXA_REF ON KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDREFERENCIA);

/* The key service of the calculations to settle: for each company, the highest key handed out. */
CREATE TABLE KRHF_EMP_TBAIXA_CHAVE (
  BDCODEMP     INTEGER NOT NULL,
  BDULTCHAVE   INTEGER NOT NULL,
  CONSTRAINT PK_KRHF_EMP_TBAIXA_CHAVE PRIMARY KEY (BDCODEMP)
);

SET TERM ^ ;
/* Reserves PTOTAL consecutive calculation keys of company PEMP, above every key stored and every
   key handed out before, and answers the first of them. The reservation commits on its own (an
   autonomous transaction), whatever becomes of the caller's transaction, so a key is never handed
   out twice: two callers at once meet on the company's row, and the second one gets a lock or
   update conflict and asks again. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_BAIXACALC (PEMP INTEGER, PTOTAL INTEGER)
RETURNS (BDCHAVE INTEGER)
AS
DECLARE VARIABLE GRAVADO INTEGER;
DECLARE VARIABLE ULTIMO INTEGER;
BEGIN
  IF (PTOTAL IS NULL OR PTOTAL < 1) THEN PTOTAL = 1;
  IN AUTONOMOUS TRANSACTION DO
  BEGIN
    SELECT COALESCE(MAX(B.BDCHAVE), 0) FROM KRHF_EMP_TDADOSCALC_BAIXA B
     WHERE B.BDCODEMP = :PEMP INTO :GRAVADO;
    ULTIMO = NULL;
    UPDATE KRHF_EMP_TBAIXA_CHAVE C SET C.BDULTCHAVE = MAXVALUE(C.BDULTCHAVE, :GRAVADO) + :PTOTAL
     WHERE C.BDCODEMP = :PEMP
     RETURNING C.BDULTCHAVE INTO :ULTIMO;
    IF (ULTIMO IS NULL) THEN
    BEGIN
      ULTIMO = GRAVADO + PTOTAL;
      INSERT INTO KRHF_EMP_TBAIXA_CHAVE (BDCODEMP, BDULTCHAVE) VALUES (:PEMP, :ULTIMO);
    END
  END
  BDCHAVE = ULTIMO - PTOTAL + 1;
  SUSPEND;
END^
SET TERM ; ^
