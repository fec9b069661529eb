/* Cost-centre allocation history of an employee: from a date and time on, the employee works for
   a cost centre or service taker (BDCODTPCC) of a cost-centre plan (BDCODCENTRO; null for the
   company itself), by days, hours or percentage (BDTIPO 0, 1, 2) of BDQTDTEMPO. BDORDEM numbers the
   allocations of an employee; a row written without one (null or 0) takes the next number.
   BDREFENTRADA, the competence month of the entry, follows its date on every write. */
CREATE TABLE KRHF_EMP_TPREPFN (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDORDEM        INTEGER NOT NULL,
  BDCODCENTRO    INTEGER,
  BDCODTPCC      INTEGER,
  BDDATAENTRADA  DATE,
  BDHORAENTRADA  VARCHAR(5),
  BDTIPO         INTEGER,
  BDQTDTEMPO     DOUBLE PRECISION,
  BDCODTIPO      INTEGER,
  BDREFENTRADA   INTEGER,
  BDPERCFN       DM_MONEY,
  BDTOTHORAS     DM_MONEY,
  BDLANCHORAS    DM_MONEY,
  BDTOTDSR       DM_MONEY,
  BDLANCDSR      DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TPREPFN PRIMARY KEY (BDCODEMP, BDCODCOL, BDORDEM)
);

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRHF_EMP_TPREPFN_ORDEM FOR KRHF_EMP_TPREPFN
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (INSERTING AND COALESCE(NEW.BDORDEM, 0) = 0) THEN
    SELECT COALESCE(MAX(BDORDEM), 0) + 1 FROM KRHF_EMP_TPREPFN
    WHERE BDCODEMP = NEW.BDCODEMP AND BDCODCOL = NEW.BDCODCOL
    INTO NEW.BDORDEM;
  IF (NEW.BDDATAENTRADA IS NOT NULL) THEN
    NEW.BDREFENTRADA = EXTRACT(YEAR FROM NEW.BDDATAENTRADA) * 100 + EXTRACT(MONTH FROM NEW.BDDATAENTRADA);
END^
SET TERM ; ^

/* The allocation history with each row's competence month BDREF (yyyymm of its entry date). */
CREATE VIEW VW_KRHF_EMP_TPREPFN AS
SELECT P.*, COALESCE(P.BDREFENTRADA,
                     EXTRACT(YEAR FROM P.BDDATAENTRADA) * 100 + EXTRACT(MONTH FROM P.BDDATAENTRADA)) BDREF
FROM KRHF_EMP_TPREPFN P;

/* The allocation history with the name of what each row allocates to: the cost centre or service
   taker's name (CENTROS_TPCC) for a row with a cost centre, the company's name in force at the
   session's competence month for a row of the company itself; with the employee's name. */
CREATE VIEW VW_UNION_DADOS_CC AS
SELECT P.*, CC.BDNOMCTA, COL.BDNOMCOL
FROM KRHF_EMP_TPREPFN P
LEFT OUTER JOIN CENTROS_TPCC CC ON (CC.BDCODCENTRO = P.BDCODCENTRO AND CC.BDCODTPCC = P.BDCODTPCC)
LEFT OUTER JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = P.BDCODEMP AND COL.BDCODCOL = P.BDCODCOL)
WHERE COALESCE(P.BDCODTPCC, 0) <> 0
UNION ALL
SELECT P.*, EMP.BDNOMEMP, COL.BDNOMCOL
FROM KRHF_EMP_TPREPFN P
LEFT OUTER JOIN VW_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = P.BDCODEMP)
LEFT OUTER JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = P.BDCODEMP AND COL.BDCODCOL = P.BDCODCOL)
WHERE COALESCE(P.BDCODTPCC, 0) = 0;

SET TERM ^ ;
/* The month's split of each employee over the allocations in force in it. PREF is the month
   (yyyymm); PEMP and PCOL conditions on the contract rows under the alias COLCON (COLCON.BDCODEMP,
   COLCON.BDCODCOL or the multi-selection condition; null: no filter); PCOMEMPRESA 1 lists the
   allocations to the company itself too, 0 only those to a cost centre or service taker; PDATAINI
   and PDATAFIM the span split (null: the month's first and last day). An allocation holds from its
   entry until the day before the employee's next entry; the one in force on the first day (the
   latest entry not after it) comes back with its own entry. Each row carries the days of the span
   it covers (BDTEMPO) out of the span's days (BDTEMPOFN), that share in percent (BDPERCFN), the
   employee's hours of the span (daily hours times days, BDTOTHORAS) and its share (BDLANCHORAS),
   the span's Sundays (BDTOTDSR) and their share (BDLANCDSR), and the name of the cost centre, or
   of the company for its own allocations (BDNOMCTA). With PPROP 1 the span is cut to the days the
   employee was employed (admission to termination); in a termination forecast (PPREVISAO 'TRUE',
   PTIPOPREVISAO the forecast kind) a recorded termination does not cut it, the forecast decides. */
CREATE OR ALTER PROCEDURE KRHF_SP_TPREPFN_CC_REF (PREF INTEGER, PEMP BLOB SUB_TYPE TEXT, PCOL BLOB SUB_TYPE TEXT,
                                                  PCOMEMPRESA INTEGER, PDATAINI DATE, PDATAFIM DATE,
                                                  PPROP INTEGER = 0, PPREVISAO VARCHAR(5) = 'FALSE',
                                                  PTIPOPREVISAO INTEGER = 0)
RETURNS (
  BDCODEMP       INTEGER,
  BDCODCOL       INTEGER,
  BDORDEM        INTEGER,
  BDCODCENTRO    INTEGER,
  BDCODTPCC      INTEGER,
  BDDATAENTRADA  DATE,
  BDHORAENTRADA  VARCHAR(5),
  BDTIPO         INTEGER,
  BDQTDTEMPO     DOUBLE PRECISION,
  BDCODTIPO      INTEGER,
  BDREFENTRADA   INTEGER,
  BDTEMPO        INTEGER,
  BDTEMPOFN      INTEGER,
  BDPERCFN       NUMERIC(18, 4),
  BDTOTHORAS     NUMERIC(18, 4),
  BDLANCHORAS    NUMERIC(18, 4),
  BDTOTDSR       NUMERIC(18, 4),
  BDLANCDSR      NUMERIC(18, 4),
  BDNOMCTA       VARCHAR(100))
AS
DECLARE VARIABLE WINI DATE;
DECLARE VARIABLE WFIM DATE;
DECLARE VARIABLE WPROXIMA DATE;
DECLARE VARIABLE WADM DATE;
DECLARE VARIABLE WRESC DATE;
DECLARE VARIABLE WHORASDIA DOUBLE PRECISION;
DECLARE VARIABLE WS DATE;
DECLARE VARIABLE WE DATE;
DECLARE VARIABLE WSPANINI DATE;
DECLARE VARIABLE WSPANFIM DATE;
DECLARE VARIABLE WDOMINGO DATE;
BEGIN
  WINI = COALESCE(PDATAINI, CAST(SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 1 FOR 4) || '-'
                                 || SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 5 FOR 2) || '-01' AS DATE));
  WFIM = COALESCE(PDATAFIM, DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST(SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 1 FOR 4)
                 || '-' || SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 5 FOR 2) || '-01' AS DATE))));
  FOR EXECUTE STATEMENT (
      'select P.BDCODEMP, P.BDCODCOL, P.BDORDEM, P.BDCODCENTRO, P.BDCODTPCC, P.BDDATAENTRADA, P.BDHORAENTRADA, '
   || 'P.BDTIPO, P.BDQTDTEMPO, P.BDCODTIPO, P.BDREFENTRADA, '
   || '(select min(N.BDDATAENTRADA) from KRHF_EMP_TPREPFN N where N.BDCODEMP = P.BDCODEMP and N.BDCODCOL = P.BDCODCOL '
   || 'and (N.BDDATAENTRADA > P.BDDATAENTRADA or (N.BDDATAENTRADA = P.BDDATAENTRADA '
   || 'and coalesce(N.BDHORAENTRADA, '''') > coalesce(P.BDHORAENTRADA, '''')))), '
   || 'COLCON.BDDATAADMCOL, (select min(R.BDDATARESCISAO) from KRH_EMP_TRESCISAO R where R.BDCODEMP = P.BDCODEMP '
   || 'and R.BDCODCOL = P.BDCODCOL), '
   || '(select first 1 T.BDHORASDIARIASCOL from KRHF_EMP_TCOL_CALC T where T.BDCODEMP = P.BDCODEMP '
   || 'and T.BDCODCOL = P.BDCODCOL and T.BDREFCOL <= ? order by T.BDREFCOL desc), '
   || 'coalesce(CC.BDNOMCTA, (select first 1 E.BDNOMEMP from TEMPRESAS_REF E where E.BDCODEMP = P.BDCODEMP '
   || 'and E.BDREFEMP <= ? order by E.BDREFEMP desc)) '
   || 'from KRHF_EMP_TPREPFN P '
   || 'join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = P.BDCODEMP and COLCON.BDCODCOL = P.BDCODCOL) '
   || 'left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = P.BDCODCENTRO and CC.BDCODTPCC = P.BDCODTPCC) '
   || 'where ((P.BDDATAENTRADA > ? and P.BDDATAENTRADA <= ?) or (P.BDDATAENTRADA <= ? and not exists ('
   || 'select 1 from KRHF_EMP_TPREPFN L where L.BDCODEMP = P.BDCODEMP and L.BDCODCOL = P.BDCODCOL '
   || 'and L.BDDATAENTRADA <= ? and (L.BDDATAENTRADA > P.BDDATAENTRADA or (L.BDDATAENTRADA = P.BDDATAENTRADA '
   || 'and coalesce(L.BDHORAENTRADA, '''') > coalesce(P.BDHORAENTRADA, '''')))))) '
   || IIF(COALESCE(PCOMEMPRESA, 0) = 1, '', 'and coalesce(P.BDCODTPCC, 0) <> 0 ')
   || 'and ' || COALESCE('(' || :PEMP || ')', '1 = 1') || ' and ' || COALESCE('(' || :PCOL || ')', '1 = 1')
   || ' order by P.BDCODEMP, P.BDCODCOL, P.BDDATAENTRADA, P.BDHORAENTRADA')
      (PREF, PREF, WINI, WFIM, WINI, WINI)
      INTO :BDCODEMP, :BDCODCOL, :BDORDEM, :BDCODCENTRO, :BDCODTPCC, :BDDATAENTRADA, :BDHORAENTRADA,
           :BDTIPO, :BDQTDTEMPO, :BDCODTIPO, :BDREFENTRADA, :WPROXIMA, :WADM, :WRESC, :WHORASDIA, :BDNOMCTA
  DO
  BEGIN
    WSPANINI = WINI;
    WSPANFIM = WFIM;
    IF (COALESCE(PPROP, 0) = 1) THEN
    BEGIN
      IF (WADM IS NOT NULL AND WADM > WSPANINI) THEN WSPANINI = WADM;
      IF (WRESC IS NOT NULL AND WRESC < WSPANFIM AND COALESCE(PPREVISAO, 'FALSE') <> 'TRUE') THEN WSPANFIM = WRESC;
    END
    WS = IIF(BDDATAENTRADA > WSPANINI, BDDATAENTRADA, WSPANINI);
    WE = IIF(WPROXIMA IS NOT NULL AND WPROXIMA - 1 < WSPANFIM, WPROXIMA - 1, WSPANFIM);
    BDTEMPOFN = IIF(WSPANFIM >= WSPANINI, WSPANFIM - WSPANINI + 1, 0);
    BDTEMPO = IIF(WE >= WS, WE - WS + 1, 0);
    BDPERCFN = IIF(BDTEMPOFN > 0, ROUND(CAST(BDTEMPO AS DOUBLE PRECISION) * 100 / BDTEMPOFN, 4), 0);
    BDTOTHORAS = ROUND(BDTEMPOFN * COALESCE(NULLIF(WHORASDIA, 0), 7.3333), 4);
    BDLANCHORAS = ROUND(BDTOTHORAS * BDPERCFN / 100, 4);
    /* Sundays of the span: the first on or after its first day, then one a week. */
    BDTOTDSR = 0;
    IF (BDTEMPOFN > 0) THEN
    BEGIN
      WDOMINGO = WSPANINI + MOD(7 - EXTRACT(WEEKDAY FROM WSPANINI), 7);
      IF (WDOMINGO <= WSPANFIM) THEN BDTOTDSR = 1 + TRUNC((WSPANFIM - WDOMINGO) / 7);
    END
    BDLANCDSR = ROUND(BDTOTDSR * BDPERCFN / 100, 4);
    SUSPEND;
  END
END^
SET TERM ; ^
