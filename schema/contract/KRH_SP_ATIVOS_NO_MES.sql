SET TERM ^ ;
/* Per company, the number of employment contracts (a contract without the contributor flag is
   one) active when the month opens (admitted before its first day, not terminated before it): the head count the month starts from, in competence month PREF (yyyymm); one row per company that has any.
   PFILTRO: a condition on X.BDCODEMP (the contract's company), null or blank for every company;
   checked by KRH_FN_FILTRO_SEGURO before it runs. */
CREATE OR ALTER PROCEDURE KRH_SP_ATIVOS_NO_MES (PFILTRO BLOB SUB_TYPE TEXT, PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDATIVOS INTEGER)
AS
DECLARE S VARCHAR(8000);
DECLARE F VARCHAR(8000) = '';
DECLARE PRIDIA DATE;
BEGIN
  IF (KRH_FN_FILTRO_SEGURO(PFILTRO) = 0) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  IF (PFILTRO IS NOT NULL AND TRIM(PFILTRO) <> '') THEN
    F = ' AND (' || CAST(PFILTRO AS VARCHAR(7000)) || ')';
  PRIDIA = CAST(LPAD(MOD(PREF, 100), 2, '0') || '/01/' || (PREF / 100) AS DATE);
  S = 'SELECT X.BDCODEMP, COUNT(*) FROM KRH_EMP_TCOLCON X WHERE COALESCE(X.BDCONTRCOL, 0) <> 1 AND ' ||
      'X.BDDATAADMCOL < :PRIDIA AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R WHERE R.BDCODEMP = X.BDCODEMP ' ||
      'AND R.BDCODCOL = X.BDCODCOL AND R.BDDATARESCISAO < :PRIDIA)' || F || ' GROUP BY X.BDCODEMP';
  FOR EXECUTE STATEMENT (S) (PRIDIA := PRIDIA)
      INTO :BDCODEMP, :BDATIVOS
  DO SUSPEND;
END^
SET TERM ; ^
