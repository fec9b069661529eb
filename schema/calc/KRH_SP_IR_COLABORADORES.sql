/* The employees whose income-tax data the SP_KRHF_DADOS_IR_* procedures read, as their callers
   restrict them: PEMPRESA a condition on the company (FOL.BDCODEMP or the bare BDCODEMP), the quoted
   name TMP_EMPRESAS_SELECT (the companies of that temporary table, which the caller filled) or empty
   (every company); with PFILIAIS 1 a branch counts as its head office (BDCODMATRIZ) for the
   condition. PCOLABORADOR a condition on the contract under the alias FOL (FOL.BDCODCOL), null or
   empty for all; the condition runs inside a sub-select where the same contract is FO and a bare
   column is FO's. PMATRICULA, when given and not blank, keeps the contract of that registration number. Both
   conditions are checked with KRH_FN_FILTRO_SEGURO before they run; a refused one raises
   E_KRH_FILTRO_RECUSADO. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE KRH_SP_IR_COLABORADORES (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PFILIAIS SMALLINT, PMATRICULA VARCHAR(30))
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER)
AS
DECLARE SQL BLOB SUB_TYPE TEXT;
DECLARE E BLOB SUB_TYPE TEXT;
DECLARE C BLOB SUB_TYPE TEXT;
BEGIN
  IF (KRH_FN_FILTRO_SEGURO(PEMPRESA) = 0 OR KRH_FN_FILTRO_SEGURO(PCOLABORADOR) = 0) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  E = TRIM(COALESCE(PEMPRESA, ''));
  C = TRIM(COALESCE(PCOLABORADOR, ''));
  SQL = 'SELECT FOL.BDCODEMP, FOL.BDCODCOL FROM KRH_EMP_TCOLCON FOL';
  IF (UPPER(E) = 'TMP_EMPRESAS_SELECT') THEN
    SQL = SQL || ' JOIN (SELECT DISTINCT BDCODEMP FROM TMP_EMPRESAS_SELECT) EMPSEL ON (EMPSEL.BDCODEMP = FOL.BDCODEMP)';
  ELSE IF (E <> '') THEN
    SQL = SQL || ' JOIN TEMPRESAS EMPFIL ON (EMPFIL.BDCODEMP = FOL.BDCODEMP)';
  SQL = SQL || ' WHERE (CAST(:MAT AS VARCHAR(30)) IS NULL OR FOL.BDMATRICULA = :MAT)';
  IF (E <> '' AND UPPER(E) <> 'TMP_EMPRESAS_SELECT') THEN
    SQL = SQL || ' AND EXISTS (SELECT 1 FROM TEMPRESAS FOL WHERE FOL.BDCODEMP = '
              || IIF(COALESCE(PFILIAIS, 0) = 1, 'COALESCE(EMPFIL.BDCODMATRIZ, EMPFIL.BDCODEMP)', 'EMPFIL.BDCODEMP')
              || ' AND (' || E || '))';
  IF (C <> '') THEN
    SQL = SQL || ' AND EXISTS (SELECT 1 FROM KRH_EMP_TCOLCON FO WHERE FO.BDCODEMP = FOL.BDCODEMP'
              || ' AND FO.BDCODCOL = FOL.BDCODCOL AND (' || C || '))';
  FOR EXECUTE STATEMENT (SQL) (MAT := NULLIF(TRIM(PMATRICULA), '')) INTO :BDCODEMP, :BDCODCOL
  DO SUSPEND;
END^
SET TERM ; ^
