SET TERM ^ ;
/* The employees who hold job stability of one kind in a period. PTIPO: 0 after a leave (the leave
   entry's stability date BDDATAESTAB on or after the period's first day, the leave begun by its
   last day; BDDESCSIT the leave kind's description), 1 a CIPA mandate (KRH_EMP_TMANDCIPA begun by
   the last day, whose end - or the last day while it runs - plus the days of the stability rule of
   the employee's union, KRH_BASE_TPREPESTAB kind 1, reaches the first day), 2 after a vacation (an
   enjoyment begun by the last day whose end plus the union rule's days of kind 2 - or, with
   BDDIASFERETB "TRUE", the vacation's own days - reaches the first day; only under such a rule).
   BDDATAFIMESTAB: the last day of the stability. PEMP and PCOL are conditions on the contract
   columns (BDCODEMP, BDCODCOL) and PFILTRO1 to PFILTRO4 further conditions on them under alias
   COLCON (null or empty: none); each is refused unless KRH_FN_FILTRO_SEGURO accepts it. PREF is the
   month whose union link counts; with PSOATIVOS = 1 employees terminated before the first day are
   left out. */
CREATE OR ALTER PROCEDURE SP_ESTABILIDADE_COL (PTIPO INTEGER, PEMP BLOB SUB_TYPE TEXT, PCOL BLOB SUB_TYPE TEXT,
                                               PREF INTEGER, PSOATIVOS INTEGER, PDATAINI DATE, PDATAFIM DATE,
                                               PFILTRO1 BLOB SUB_TYPE TEXT, PFILTRO2 BLOB SUB_TYPE TEXT,
                                               PFILTRO3 BLOB SUB_TYPE TEXT, PFILTRO4 BLOB SUB_TYPE TEXT)
RETURNS (
  BDCODEMP        INTEGER,
  BDCODCOL        INTEGER,
  BDDESCSIT       VARCHAR(100),
  BDDATAFIMESTAB  DATE)
AS
DECLARE VARIABLE WSQL BLOB SUB_TYPE TEXT;
DECLARE VARIABLE WSIND INTEGER;
DECLARE VARIABLE WDIAS INTEGER;
DECLARE VARIABLE WFERDIAS VARCHAR(5);
BEGIN
  IF (KRH_FN_FILTRO_SEGURO(PEMP) = 0 OR KRH_FN_FILTRO_SEGURO(PCOL) = 0 OR KRH_FN_FILTRO_SEGURO(PFILTRO1) = 0 OR
      KRH_FN_FILTRO_SEGURO(PFILTRO2) = 0 OR KRH_FN_FILTRO_SEGURO(PFILTRO3) = 0 OR
      KRH_FN_FILTRO_SEGURO(PFILTRO4) = 0) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  WSQL = 'select COLCON.BDCODEMP, COLCON.BDCODCOL from (select * from KRH_EMP_TCOLCON where '
      || COALESCE(NULLIF(TRIM(PEMP), ''), '1 = 1') || ' and ' || COALESCE(NULLIF(TRIM(PCOL), ''), '1 = 1')
      || ') COLCON where ' || COALESCE(NULLIF(TRIM(PFILTRO1), ''), '1 = 1')
      || ' and ' || COALESCE(NULLIF(TRIM(PFILTRO2), ''), '1 = 1')
      || ' and ' || COALESCE(NULLIF(TRIM(PFILTRO3), ''), '1 = 1')
      || ' and ' || COALESCE(NULLIF(TRIM(PFILTRO4), ''), '1 = 1');
  IF (PSOATIVOS = 1) THEN
    WSQL = WSQL || ' and not exists (select 1 from KRH_EMP_TRESCISAO R where R.BDCODEMP = COLCON.BDCODEMP and '
        || 'R.BDCODCOL = COLCON.BDCODCOL and R.BDDATARESCISAO < ''' || PDATAINI || ''')';
  WSQL = WSQL || ' order by COLCON.BDCODEMP, COLCON.BDCODCOL';
  FOR EXECUTE STATEMENT WSQL INTO :BDCODEMP, :BDCODCOL DO
  BEGIN
    BDDESCSIT = NULL;
    BDDATAFIMESTAB = NULL;
    WSIND = (SELECT FIRST 1 V.BDCODSINTRAB FROM KRH_EMP_TCOL_VINC V
             WHERE V.BDCODEMP = :BDCODEMP AND V.BDCODCOL = :BDCODCOL AND V.BDREFCOL <= :PREF
             ORDER BY V.BDREFCOL DESC);
    IF (PTIPO = 0) THEN
      SELECT FIRST 1 P.BDDESCSIT, S.BDDATAESTAB
      FROM KRH_EMP_TSITCOL S
      JOIN KRH_BASE_TPREPSIT P ON (P.BDCODSIT = S.BDCODSIT)
      WHERE S.BDCODEMP = :BDCODEMP AND S.BDCODCOL = :BDCODCOL AND S.BDDATAESTAB >= :PDATAINI
        AND S.BDDATAINISEFIP <= :PDATAFIM
      ORDER BY S.BDDATAESTAB DESC
      INTO :BDDESCSIT, :BDDATAFIMESTAB;
    ELSE IF (PTIPO = 1) THEN
    BEGIN
      WDIAS = COALESCE((SELECT E.BDDIASETB FROM KRH_BASE_TPREPESTAB E
                        WHERE E.BDCODSINTRAB = :WSIND AND E.BDTIPOETB = 1 AND E.BDGRUPOSITETB = 0), 0);
      SELECT MAX(DATEADD(:WDIAS DAY TO COALESCE(M.BDFIMCIPA, :PDATAFIM)))
      FROM KRH_EMP_TMANDCIPA M
      WHERE M.BDCODEMP = :BDCODEMP AND M.BDCODCOL = :BDCODCOL AND M.BDINICIPA <= :PDATAFIM
      INTO :BDDATAFIMESTAB;
    END
    ELSE IF (PTIPO = 2) THEN
    BEGIN
      WDIAS = NULL;
      WFERDIAS = NULL;
      SELECT E.BDDIASETB, UPPER(E.BDDIASFERETB) FROM KRH_BASE_TPREPESTAB E
      WHERE E.BDCODSINTRAB = :WSIND AND E.BDTIPOETB = 2 AND E.BDGRUPOSITETB = 0
      INTO :WDIAS, :WFERDIAS;
      IF (COALESCE(WDIAS, 0) > 0 OR WFERDIAS = 'TRUE') THEN
        SELECT MAX(DATEADD(CAST(IIF(:WFERDIAS = 'TRUE', COALESCE(F.BDQTDGOZOFE, 0), :WDIAS) AS INTEGER) DAY TO
                           F.BDFIMPERGOZOFE))
        FROM KRH_EMP_TFERIAS F
        WHERE F.BDCODEMP = :BDCODEMP AND F.BDCODCOL = :BDCODCOL AND F.BDINIPERGOZOFE <= :PDATAFIM
        INTO :BDDATAFIMESTAB;
    END
    IF (BDDATAFIMESTAB IS NOT NULL AND BDDATAFIMESTAB >= PDATAINI) THEN
      SUSPEND;
  END
END^
SET TERM ; ^
