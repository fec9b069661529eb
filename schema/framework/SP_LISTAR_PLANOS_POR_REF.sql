SET TERM ^ ;
/* The online charts of accounts of the companies that the condition PFILTRO selects (a condition
   on the unqualified company columns of TEMPRESAS_REF, such as "(BDCODEMP = 1)", written by our
   own classes) over the months PREFINI to PREFFIM: for each company, the chart of every row in
   force in some month of the range, the latest first. */
CREATE OR ALTER PROCEDURE SP_LISTAR_PLANOS_POR_REF (PFILTRO VARCHAR(4000), PREFINI INTEGER, PREFFIM INTEGER)
RETURNS (BDCODPLANOONLINE INTEGER, BDCODEMP INTEGER, BDREFEMP INTEGER)
AS
DECLARE VARIABLE WSQL VARCHAR(8000);
BEGIN
  IF (PREFFIM IS NULL OR PREFFIM < PREFINI) THEN PREFFIM = PREFINI;
  WSQL = 'select R.BDCODPLANOONLINE, R.BDCODEMP, R.BDREFEMP from TEMPRESAS_REF R ' ||
         'where R.BDCODPLANOONLINE is not null and R.BDREFEMP <= ' || PREFFIM ||
         ' and (R.BDREFEMP >= ' || PREFINI || ' or R.BDREFEMP = (select max(X.BDREFEMP) from TEMPRESAS_REF X ' ||
         'where X.BDCODEMP = R.BDCODEMP and X.BDREFEMP <= ' || PREFINI || '))';
  IF (TRIM(COALESCE(PFILTRO, '')) <> '') THEN
    WSQL = WSQL || ' and R.BDCODEMP in (select BDCODEMP from TEMPRESAS_REF where ' || PFILTRO || ')';
  WSQL = WSQL || ' order by R.BDREFEMP desc, R.BDCODEMP';
  FOR EXECUTE STATEMENT WSQL INTO :BDCODPLANOONLINE, :BDCODEMP, :BDREFEMP DO SUSPEND;
END^
SET TERM ; ^
