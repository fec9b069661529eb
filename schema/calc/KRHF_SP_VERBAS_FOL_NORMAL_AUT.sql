SET TERM ^ ;
/* The pay items of the normal payrolls of a period, one row per employee, month and pay item, with
   the employee's data and the payroll's totals repeated on each row (reports sum the items and
   take the totals once per employee and month).
   Arguments:
   - PFILTROEMP, PFILTROCOL: conditions on the contract under the alias COLCON (COLCON.BDCODEMP,
     COLCON.BDCODCOL, the selection tables); PFILTROVERBA: a condition on the pay item (V.BDCODVER,
     VB.BDCLAVER); null or blank: no condition.
   - PINCLUIRDEMITIDOS: 1 keeps the employees terminated before the period, 0 leaves out those whose
     termination date falls before the first month of the period.
   - PREFINI, PREFFIM: the payroll months (yyyymm), both included.
   - PTIPOVERBAS: 0 earnings and deductions, 1 every pay item (informative ones too), 2 no pay
     items: one row per employee and month with the totals alone (pay-item columns empty).
   - PFILTROEXTRA: a fragment written after the statement's joins, where the payroll is T, the
     contract COLCON and the termination RESC (left joined): more joins ("JOIN ... ON (...)") or a
     condition (" WHERE ..."); null or blank: none.
   - PCODVER: one pay item (null: all). PORDEM: 0 or null the month whole, in whichever form it
     was stored (VW_FOLHA_NORMAL_MES and its pay items, BDORDEM 0: a month split by service taker
     comes as its takers' sums); n > 0 the service-taker allocation n of a month that has no whole
     row (VW_FOLHA_NORMAL_ALOC and its pay items).
     PEMPRESAS: company codes separated by commas (null or blank: any). PSOMENTEEMPREGADOS: 1 leaves
     contributors (BDCONTRCOL 1) out.
   Every condition text is checked by KRH_FN_FILTRO_SEGURO before it runs, the code list must hold
   only digits and commas; any other text raises E_KRH_FILTRO_RECUSADO.
   Columns: the company's names in force in the month, the employee's name, admission and
   termination; BDTIPO_COL 0 employee, 1 contributor; the pay item with its classification,
   description and kind (BDTIPOCODVER 0 earning, 1 deduction, 2 informative, in force in the
   month), its reference and value, the value again as BDPROVENTO or BDDESCONTO by kind; the
   payroll's INSS bases and amounts (BDBINSS/BDINSSFN of the month, BDBINSS13/BDINSS13FN of the 13th
   salary, BDBINSSFEFOL/BDVINSSFEFOL of vacation paid in the payroll), BDBASEINSSMV (the month's base
   with the vacation base, what counts toward the ceiling shared with other links), the FGTS base and
   deposit; and for an employee terminated in that month the guide values of KRHF_EMP_VAL_GRRF
   (BDFGTS40, BDFGTS10, BDTOTALGRRF; 0 otherwise). */
CREATE OR ALTER PROCEDURE KRHF_SP_VERBAS_FOL_NORMAL_AUT (PFILTROEMP BLOB SUB_TYPE TEXT,
  PFILTROCOL BLOB SUB_TYPE TEXT, PFILTROVERBA BLOB SUB_TYPE TEXT, PINCLUIRDEMITIDOS INTEGER, PREFINI INTEGER,
  PREFFIM INTEGER, PTIPOVERBAS INTEGER, PFILTROEXTRA BLOB SUB_TYPE TEXT, PCODVER INTEGER, PORDEM INTEGER,
  PEMPRESAS VARCHAR(4000), PSOMENTEEMPREGADOS INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREFFN INTEGER, BDORDEM INTEGER, BDNOMEMP VARCHAR(100),
  BDAPEEMP VARCHAR(60), BDNOMCOL VARCHAR(100), BDDATAADMCOL DATE, BDDATARESCISAO DATE, BDREFRESCISAO INTEGER,
  BDTIPO_COL INTEGER, BDCODVER INTEGER, BDCLAVER VARCHAR(20), BDDESCVER VARCHAR(100), BDTIPOCODVER INTEGER,
  BDREFVFN NUMERIC(18,4), BDVALVFN NUMERIC(18,4), BDPROVENTO NUMERIC(18,4), BDDESCONTO NUMERIC(18,4),
  BDBINSS DOUBLE PRECISION, BDINSSFN DOUBLE PRECISION, BDBINSS13 DOUBLE PRECISION, BDINSS13FN DOUBLE PRECISION,
  BDBINSSFEFOL DOUBLE PRECISION, BDVINSSFEFOL DOUBLE PRECISION, BDBASEINSSMV DOUBLE PRECISION,
  BDBFGTS DOUBLE PRECISION, BDFGTS DOUBLE PRECISION, BDFGTS40 NUMERIC(18,2), BDFGTS10 NUMERIC(18,2),
  BDTOTALGRRF NUMERIC(18,2))
AS
DECLARE S BLOB SUB_TYPE TEXT;
DECLARE C BLOB SUB_TYPE TEXT;
DECLARE ULTEMP INTEGER = -1;
DECLARE ULTCOL INTEGER = -1;
DECLARE ULTREF INTEGER = -1;
DECLARE PRIDIA DATE;
DECLARE ALOCACAO INTEGER;
BEGIN
  ALOCACAO = NULLIF(PORDEM, 0);
  IF (KRH_FN_FILTRO_SEGURO(PFILTROEMP) = 0 OR KRH_FN_FILTRO_SEGURO(PFILTROCOL) = 0 OR
      KRH_FN_FILTRO_SEGURO(PFILTROVERBA) = 0 OR KRH_FN_FILTRO_SEGURO(PFILTROEXTRA) = 0 OR
      (PEMPRESAS IS NOT NULL AND TRIM(PEMPRESAS) <> '' AND
       NOT (TRIM(PEMPRESAS) SIMILAR TO '[0-9]+( *, *[0-9]+)*'))) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  PRIDIA = CAST(LPAD(MOD(PREFINI, 100), 2, '0') || '/01/' || (PREFINI / 100) AS DATE);
  /* The conditions go in the ON clauses of the inner joins, so that PFILTROEXTRA may add joins or
     a WHERE after them. */
  C = 'T.BDREFFN BETWEEN ' || PREFINI || ' AND ' || PREFFIM || IIF(ALOCACAO IS NULL, '', ' AND T.BDORDEM = ' || ALOCACAO);
  IF (TRIM(COALESCE(PFILTROEMP, '')) <> '') THEN C = C || ' AND (' || PFILTROEMP || ')';
  IF (TRIM(COALESCE(PFILTROCOL, '')) <> '') THEN C = C || ' AND (' || PFILTROCOL || ')';
  IF (TRIM(COALESCE(PEMPRESAS, '')) <> '') THEN C = C || ' AND COLCON.BDCODEMP IN (' || PEMPRESAS || ')';
  IF (COALESCE(PSOMENTEEMPREGADOS, 0) = 1) THEN C = C || ' AND COALESCE(COLCON.BDCONTRCOL, 0) <> 1';
  IF (COALESCE(PINCLUIRDEMITIDOS, 1) = 0) THEN
    C = C || ' AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R0 WHERE R0.BDCODEMP = COLCON.BDCODEMP AND ' ||
             'R0.BDCODCOL = COLCON.BDCODCOL AND R0.BDDATARESCISAO < ''' || EXTRACT(MONTH FROM PRIDIA) || '/01/' ||
             EXTRACT(YEAR FROM PRIDIA) || ''')';
  S = 'SELECT T.BDCODEMP, T.BDCODCOL, T.BDREFFN, ' || IIF(ALOCACAO IS NULL, '0', 'T.BDORDEM') || ', ' ||
      '(SELECT FIRST 1 E.BDNOMEMP FROM TEMPRESAS_REF E WHERE E.BDCODEMP = T.BDCODEMP AND E.BDREFEMP <= T.BDREFFN ORDER BY E.BDREFEMP DESC), ' ||
      '(SELECT FIRST 1 E.BDAPEEMP FROM TEMPRESAS_REF E WHERE E.BDCODEMP = T.BDCODEMP AND E.BDREFEMP <= T.BDREFFN ORDER BY E.BDREFEMP DESC), ' ||
      'COLCON.BDNOMCOL, COLCON.BDDATAADMCOL, RESC.BDDATARESCISAO, RESC.BDREFRESCISAO, COALESCE(COLCON.BDCONTRCOL, 0), ' ||
      IIF(PTIPOVERBAS = 2, 'NULL, NULL, NULL, NULL, NULL, NULL, ', 'V.BDCODVER, VB.BDCLAVER, VB.BDDESCVER, VR.BDTIPOCODVER, V.BDREFVFN, V.BDVALVFN, ') ||
      'T.BDBINSSFN, T.BDINSSFN, T.BDBINSS13FN, T.BDINSS13FN, T.BDBINSSFEFOLFN, T.BDINSSFEFOLFN, T.BDBFGTSFN, T.BDFGTSFN ' ||
      'FROM ' || IIF(ALOCACAO IS NULL, 'VW_FOLHA_NORMAL_MES', 'VW_FOLHA_NORMAL_ALOC') || ' T ' ||
      'JOIN KRH_EMP_TCOLCON COLCON ON (COLCON.BDCODEMP = T.BDCODEMP AND COLCON.BDCODCOL = T.BDCODCOL AND ' || C || ') ' ||
      'LEFT JOIN KRH_EMP_TRESCISAO RESC ON (RESC.BDCODEMP = T.BDCODEMP AND RESC.BDCODCOL = T.BDCODCOL) ';
  IF (PTIPOVERBAS <> 2) THEN
  BEGIN
    S = S || 'JOIN ' || IIF(ALOCACAO IS NULL, 'VW_FOLHA_NORMAL_MES_VERBAS', 'VW_FOLHA_NORMAL_ALOC_VERBAS') ||
             ' V ON (V.BDCODEMP = T.BDCODEMP AND V.BDCODCOL = T.BDCODCOL AND V.BDREFFN = T.BDREFFN' ||
             IIF(ALOCACAO IS NULL, '', ' AND V.BDORDEM = T.BDORDEM') || IIF(PCODVER IS NULL, '', ' AND V.BDCODVER = ' || PCODVER) ||
             IIF(TRIM(COALESCE(PFILTROVERBA, '')) <> '', ' AND (' || PFILTROVERBA || ')', '') || ') ' ||
             'JOIN KRH_BASE_TVERBAS VB ON (VB.BDCODVER = V.BDCODVER) ' ||
             'JOIN KRH_BASE_TVERBAS_REF VR ON (VR.BDCODVER = V.BDCODVER AND VR.BDREFVER = (SELECT MAX(X.BDREFVER) ' ||
             'FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = V.BDCODVER AND X.BDREFVER <= T.BDREFFN)' ||
             IIF(PTIPOVERBAS = 0, ' AND VR.BDTIPOCODVER IN (0, 1)', '') || ') ';
  END
  S = S || COALESCE(PFILTROEXTRA, '') || ' ORDER BY 1, 2, 3, 4';
  FOR EXECUTE STATEMENT (S)
      INTO :BDCODEMP, :BDCODCOL, :BDREFFN, :BDORDEM, :BDNOMEMP, :BDAPEEMP, :BDNOMCOL, :BDDATAADMCOL,
           :BDDATARESCISAO, :BDREFRESCISAO, :BDTIPO_COL, :BDCODVER, :BDCLAVER, :BDDESCVER, :BDTIPOCODVER,
           :BDREFVFN, :BDVALVFN, :BDBINSS, :BDINSSFN, :BDBINSS13, :BDINSS13FN, :BDBINSSFEFOL, :BDVINSSFEFOL,
           :BDBFGTS, :BDFGTS
  DO
  BEGIN
    BDPROVENTO = IIF(BDTIPOCODVER = 0, BDVALVFN, 0);
    BDDESCONTO = IIF(BDTIPOCODVER = 1, BDVALVFN, 0);
    BDBASEINSSMV = COALESCE(BDBINSS, 0) + COALESCE(BDBINSSFEFOL, 0);
    /* The guide values once per employee and month. */
    IF (BDCODEMP <> ULTEMP OR BDCODCOL <> ULTCOL OR BDREFFN <> ULTREF) THEN
    BEGIN
      ULTEMP = BDCODEMP;
      ULTCOL = BDCODCOL;
      ULTREF = BDREFFN;
      BDFGTS40 = 0;
      BDFGTS10 = 0;
      BDTOTALGRRF = 0;
      IF (BDREFRESCISAO = BDREFFN) THEN
        SELECT G.BDFGTS40, G.BDFGTS10, G.BDTOTAL FROM KRHF_EMP_VAL_GRRF(:BDCODEMP, :BDCODCOL, :BDREFFN, :BDREFFN, 0) G
          INTO :BDFGTS40, :BDFGTS10, :BDTOTALGRRF;
    END
    SUSPEND;
  END
END^
SET TERM ; ^
