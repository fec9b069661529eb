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

/* Two rows of an employee at one entry date and time (a blank time is 00:00) on different cost
   centres (or one on the company) are one entry split between them: they are told apart only by
   their quantities (BDTIPO, BDQTDTEMPO: a percentage, days or hours each). A row without a quantity
   beside another cost centre at that moment cannot be told apart from it and is refused, whoever
   writes it (the entry, the import, the upload), naming the date and the cost centre. */
CREATE EXCEPTION E_KRH_ALOCACAO_CONFLITANTE 'Lançamento de histórico de alocação conflitante.';

/* Two allocation rows of one employee at one moment conflict when they name different cost centres
   or service takers and one of them carries no quantity of its own (BDTIPO 0, 1 or 2 with a
   positive BDQTDTEMPO): such a moment cannot be shared. The one rule of the trigger below and of
   the listing of stored conflicts (VW_KRHF_EMP_TPREPFN_CONFLITOS). */
SET TERM ^ ;
CREATE OR ALTER FUNCTION KRHF_FN_ALOCACOES_CONFLITAM (CENTRO1 INTEGER, TPCC1 INTEGER, TIPO1 INTEGER,
  QTD1 DOUBLE PRECISION, CENTRO2 INTEGER, TPCC2 INTEGER, TIPO2 INTEGER, QTD2 DOUBLE PRECISION) RETURNS BOOLEAN
AS
BEGIN
  RETURN (COALESCE(CENTRO1, 0) <> COALESCE(CENTRO2, 0) OR COALESCE(TPCC1, 0) <> COALESCE(TPCC2, 0))
     AND (COALESCE(QTD1, 0) <= 0 OR TIPO1 IS NULL OR TIPO1 NOT IN (0, 1, 2)
          OR COALESCE(QTD2, 0) <= 0 OR TIPO2 IS NULL OR TIPO2 NOT IN (0, 1, 2));
END^
SET TERM ; ^

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRHF_EMP_TPREPFN_CONFLITO FOR KRHF_EMP_TPREPFN
ACTIVE BEFORE INSERT OR UPDATE POSITION 1
AS
DECLARE VARIABLE WDATA VARCHAR(10);
BEGIN
  IF (NEW.BDDATAENTRADA IS NOT NULL AND EXISTS (
        SELECT 1 FROM KRHF_EMP_TPREPFN O
         WHERE O.BDCODEMP = NEW.BDCODEMP AND O.BDCODCOL = NEW.BDCODCOL AND O.BDORDEM <> NEW.BDORDEM
           AND O.BDDATAENTRADA = NEW.BDDATAENTRADA
           AND COALESCE(NULLIF(TRIM(O.BDHORAENTRADA), ''), '00:00') = COALESCE(NULLIF(TRIM(NEW.BDHORAENTRADA), ''), '00:00')
           AND KRHF_FN_ALOCACOES_CONFLITAM(O.BDCODCENTRO, O.BDCODTPCC, O.BDTIPO, O.BDQTDTEMPO,
                                           NEW.BDCODCENTRO, NEW.BDCODTPCC, NEW.BDTIPO, NEW.BDQTDTEMPO))) THEN
  BEGIN
    WDATA = LPAD(EXTRACT(DAY FROM NEW.BDDATAENTRADA), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM NEW.BDDATAENTRADA), 2, '0')
            || '/' || EXTRACT(YEAR FROM NEW.BDDATAENTRADA);
    IF (COALESCE(NEW.BDCODTPCC, 0) <> 0) THEN
      EXCEPTION E_KRH_ALOCACAO_CONFLITANTE
        'Lançamento de histórico de alocação - data ''' || WDATA || ''': não foi possível fazer a alocação no centro '
        || 'de custo/tomador (' || NEW.BDCODTPCC || '), pois há um registro conflitante para ser importado na mesma data!';
    ELSE
      EXCEPTION E_KRH_ALOCACAO_CONFLITANTE
        'Lançamento de histórico de alocação - data ''' || WDATA || ''': não foi possível fazer a alocação na empresa, '
        || 'pois há um registro conflitante para ser importado na mesma data!';
  END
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
   and PDATAFIM the span split (null: the month's first and last day). The rows of one entry date
   and time (a time left blank is 00:00) are one entry: it holds from that moment until the day
   before the employee's next entry; the one in force on the first day (the latest entry not after
   it) comes back with its own date. An entry of one row takes its whole stretch; the rows of an
   entry of several share it by their kind and quantity (BDTIPO, BDQTDTEMPO): a percentage (2) as
   it stands, days (0) over the stretch's days, hours (1) over the stretch's hours, each share
   over the sum of the entry's so that the entry's rows take its stretch once (rows without a
   quantity, which the table refuses beside another cost centre, share it equally). Each row
   carries the days of its entry's stretch (BDTEMPO) out of the span's days (BDTEMPOFN), its share
   of the span in percent (BDPERCFN), the employee's hours of the span (daily hours times days,
   BDTOTHORAS) and its share (BDLANCHORAS), the span's Sundays (BDTOTDSR) and their share
   (BDLANCDSR), and the name of the cost centre, or of the company for its own allocations
   (BDNOMCTA). The shares are rounded so that an employee's rows add up to the rounded whole: an
   employee allocated through the whole span has 100 % of it, its hours and its Sundays once. With
   PPROP 1 the span is cut to the days the employee was employed (admission to termination); in a
   termination forecast (PPREVISAO 'TRUE', PTIPOPREVISAO the forecast kind) a recorded termination
   does not cut it, the forecast decides. */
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
DECLARE VARIABLE WLINHAS INTEGER;
DECLARE VARIABLE WSEMQTD INTEGER;
DECLARE VARIABLE WDIAS DOUBLE PRECISION;
DECLARE VARIABLE WHORAS DOUBLE PRECISION;
DECLARE VARIABLE WPERC DOUBLE PRECISION;
DECLARE VARIABLE WPESO DOUBLE PRECISION;
DECLARE VARIABLE WSOMA DOUBLE PRECISION;
DECLARE VARIABLE WFRACAO DOUBLE PRECISION;
DECLARE VARIABLE WEMPANT INTEGER;
DECLARE VARIABLE WCOLANT INTEGER;
DECLARE VARIABLE WACUM DOUBLE PRECISION;
DECLARE VARIABLE WPERCANT NUMERIC(18, 4);
DECLARE VARIABLE WHORASANT NUMERIC(18, 4);
DECLARE VARIABLE WDSRANT NUMERIC(18, 4);
DECLARE VARIABLE WHORA VARCHAR(100);
BEGIN
  WINI = COALESCE(PDATAINI, CAST(SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 1 FOR 4) || '-'
                                 || SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 5 FOR 2) || '-01' AS DATE));
  WFIM = COALESCE(PDATAFIM, DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST(SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 1 FOR 4)
                 || '-' || SUBSTRING(CAST(PREF AS VARCHAR(6)) FROM 5 FOR 2) || '-01' AS DATE))));
  /* The time of an entry, a blank one read as 00:00, under an alias. */
  WHORA = 'coalesce(nullif(trim(#.BDHORAENTRADA), ''''), ''00:00'')';
  FOR EXECUTE STATEMENT (
      'select P.BDCODEMP, P.BDCODCOL, P.BDORDEM, P.BDCODCENTRO, P.BDCODTPCC, P.BDDATAENTRADA, P.BDHORAENTRADA, '
   || 'P.BDTIPO, P.BDQTDTEMPO, P.BDCODTIPO, P.BDREFENTRADA, '
   || '(select min(N.BDDATAENTRADA) from KRHF_EMP_TPREPFN N where N.BDCODEMP = P.BDCODEMP and N.BDCODCOL = P.BDCODCOL '
   || 'and (N.BDDATAENTRADA > P.BDDATAENTRADA or (N.BDDATAENTRADA = P.BDDATAENTRADA '
   || 'and ' || REPLACE(WHORA, '#', 'N') || ' > ' || REPLACE(WHORA, '#', 'P') || '))), '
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
   || 'and ' || REPLACE(WHORA, '#', 'L') || ' > ' || REPLACE(WHORA, '#', 'P') || '))))) '
   || IIF(COALESCE(PCOMEMPRESA, 0) = 1, '', 'and coalesce(P.BDCODTPCC, 0) <> 0 ')
   || 'and ' || COALESCE('(' || :PEMP || ')', '1 = 1') || ' and ' || COALESCE('(' || :PCOL || ')', '1 = 1')
   || ' order by P.BDCODEMP, P.BDCODCOL, P.BDDATAENTRADA, ' || REPLACE(WHORA, '#', 'P') || ', P.BDORDEM')
      (PREF, PREF, WINI, WFIM, WINI, WINI)
      INTO :BDCODEMP, :BDCODCOL, :BDORDEM, :BDCODCENTRO, :BDCODTPCC, :BDDATAENTRADA, :BDHORAENTRADA,
           :BDTIPO, :BDQTDTEMPO, :BDCODTIPO, :BDREFENTRADA, :WPROXIMA, :WADM, :WRESC, :WHORASDIA, :BDNOMCTA
  DO
  BEGIN
    /* The rows of the row's entry (all of them, listed or not): how many, how many without a
       quantity of a known kind, and the quantities of each kind. */
    SELECT COUNT(*), SUM(IIF(COALESCE(Q.BDQTDTEMPO, 0) > 0 AND Q.BDTIPO IN (0, 1, 2), 0, 1)),
           SUM(IIF(Q.BDTIPO = 0 AND Q.BDQTDTEMPO > 0, Q.BDQTDTEMPO, 0)),
           SUM(IIF(Q.BDTIPO = 1 AND Q.BDQTDTEMPO > 0, Q.BDQTDTEMPO, 0)),
           SUM(IIF(Q.BDTIPO = 2 AND Q.BDQTDTEMPO > 0, Q.BDQTDTEMPO, 0))
      FROM KRHF_EMP_TPREPFN Q
     WHERE Q.BDCODEMP = :BDCODEMP AND Q.BDCODCOL = :BDCODCOL AND Q.BDDATAENTRADA = :BDDATAENTRADA
       AND COALESCE(NULLIF(TRIM(Q.BDHORAENTRADA), ''), '00:00') = COALESCE(NULLIF(TRIM(:BDHORAENTRADA), ''), '00:00')
      INTO :WLINHAS, :WSEMQTD, :WDIAS, :WHORAS, :WPERC;
    IF (WEMPANT IS DISTINCT FROM BDCODEMP OR WCOLANT IS DISTINCT FROM BDCODCOL) THEN
    BEGIN
      WEMPANT = BDCODEMP;
      WCOLANT = BDCODCOL;
      WACUM = 0;
      WPERCANT = 0;
      WHORASANT = 0;
      WDSRANT = 0;
    END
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
    WHORASDIA = COALESCE(NULLIF(WHORASDIA, 0), 7.3333);
    /* The row's part of its entry's stretch. */
    WFRACAO = 1;
    IF (WLINHAS > 1 AND BDTEMPO > 0) THEN
    BEGIN
      IF (WSEMQTD > 0) THEN
        WFRACAO = CAST(1 AS DOUBLE PRECISION) / WLINHAS;
      ELSE
      BEGIN
        WSOMA = WPERC / 100 + WDIAS / BDTEMPO + WHORAS / (BDTEMPO * WHORASDIA);
        WPESO = IIF(BDTIPO = 2, BDQTDTEMPO / 100, IIF(BDTIPO = 0, BDQTDTEMPO / BDTEMPO,
                                                      BDQTDTEMPO / (BDTEMPO * WHORASDIA)));
        WFRACAO = IIF(WSOMA > 0, WPESO / WSOMA, CAST(1 AS DOUBLE PRECISION) / WLINHAS);
      END
    END
    IF (BDTEMPOFN > 0) THEN WACUM = WACUM + WFRACAO * BDTEMPO / BDTEMPOFN;
    BDTOTHORAS = ROUND(BDTEMPOFN * WHORASDIA, 4);
    /* Sundays of the span: the first on or after its first day, then one a week. */
    BDTOTDSR = 0;
    IF (BDTEMPOFN > 0) THEN
    BEGIN
      WDOMINGO = WSPANINI + MOD(7 - EXTRACT(WEEKDAY FROM WSPANINI), 7);
      IF (WDOMINGO <= WSPANFIM) THEN BDTOTDSR = 1 + TRUNC((WSPANFIM - WDOMINGO) / 7);
    END
    /* Shares as the rounded running total less the rounded total before the row. */
    BDPERCFN = ROUND(WACUM * 100, 4) - WPERCANT;
    BDLANCHORAS = ROUND(BDTOTHORAS * WACUM, 4) - WHORASANT;
    BDLANCDSR = ROUND(BDTOTDSR * WACUM, 4) - WDSRANT;
    WPERCANT = WPERCANT + BDPERCFN;
    WHORASANT = WHORASANT + BDLANCHORAS;
    WDSRANT = WDSRANT + BDLANCDSR;
    SUSPEND;
  END
END^
SET TERM ; ^

/* The stored allocation rows that conflict (KRHF_FN_ALOCACOES_CONFLITAM), as a database written
   before the check may hold them: one row per company, employee and moment (entry date and time),
   with the number of rows there and the warning that names them and says how to correct them
   (BDAVISO). */
CREATE VIEW VW_KRHF_EMP_TPREPFN_CONFLITOS (BDCODEMP, BDCODCOL, BDDATAENTRADA, BDHORAENTRADA, BDQTDLINHAS, BDAVISO) AS
SELECT X.BDCODEMP, X.BDCODCOL, X.BDDATAENTRADA, X.BDHORAENTRADA, X.BDQTDLINHAS,
       CAST('Colaborador ' || X.BDCODCOL ||
       CAST(COALESCE(' - ' || NULLIF(TRIM((SELECT FIRST 1 C.BDNOMCOL FROM KRH_EMP_TCOLCON C
                                            WHERE C.BDCODEMP = X.BDCODEMP AND C.BDCODCOL = X.BDCODCOL)), ''), '')
            AS VARCHAR(200)) ||
       ' da empresa ' || X.BDCODEMP || ': a alocação de ' || LPAD(EXTRACT(DAY FROM X.BDDATAENTRADA), 2, '0') || '/' ||
       LPAD(EXTRACT(MONTH FROM X.BDDATAENTRADA), 2, '0') || '/' || EXTRACT(YEAR FROM X.BDDATAENTRADA) || ' ' ||
       X.BDHORAENTRADA || ' tem ' || X.BDQTDLINHAS || ' linhas em centros de custo ou tomadores diferentes e alguma ' ||
       'sem a sua quantidade, e não se sabe a parte de cada um. Informe a quantidade (dias, horas ou percentual) de ' ||
       'cada linha ou exclua a que sobra.' AS VARCHAR(1000))
FROM (
  SELECT P.BDCODEMP, P.BDCODCOL, P.BDDATAENTRADA, COALESCE(NULLIF(TRIM(P.BDHORAENTRADA), ''), '00:00') BDHORAENTRADA,
         COUNT(*) BDQTDLINHAS
  FROM KRHF_EMP_TPREPFN P
  WHERE P.BDDATAENTRADA IS NOT NULL AND EXISTS (
        SELECT 1 FROM KRHF_EMP_TPREPFN O
         WHERE O.BDCODEMP = P.BDCODEMP AND O.BDCODCOL = P.BDCODCOL AND O.BDORDEM <> P.BDORDEM
           AND O.BDDATAENTRADA = P.BDDATAENTRADA
           AND COALESCE(NULLIF(TRIM(O.BDHORAENTRADA), ''), '00:00') = COALESCE(NULLIF(TRIM(P.BDHORAENTRADA), ''), '00:00')
           AND KRHF_FN_ALOCACOES_CONFLITAM(O.BDCODCENTRO, O.BDCODTPCC, O.BDTIPO, O.BDQTDTEMPO,
                                           P.BDCODCENTRO, P.BDCODTPCC, P.BDTIPO, P.BDQTDTEMPO))
  GROUP BY P.BDCODEMP, P.BDCODCOL, P.BDDATAENTRADA, COALESCE(NULLIF(TRIM(P.BDHORAENTRADA), ''), '00:00')
) X;
