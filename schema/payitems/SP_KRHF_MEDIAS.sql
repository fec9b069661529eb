SET TERM ^ ;
/* Pay-item results of the normal payroll for averages, per company, employee, pay item, month
   (BDREF), calculation type (BDTIPO: 1, the normal payroll) and the form the month was stored in
   (BDCC: 0 whole, 1 split by service taker, its takers' values summed), the normal and the
   intermittent payrolls each read once through their month relations, in
   the months PREFINI to PREFFIM (either null: unbounded). PEMPRESA and PCOLABORADOR are company
   and employee conditions written against the bare columns BDCODEMP and BDCODCOL (null: all). */
CREATE OR ALTER PROCEDURE SP_KRHF_MEDIAS (PEMPRESA VARCHAR(4000), PCOLABORADOR VARCHAR(4000),
                                          PREFINI INTEGER, PREFFIM INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDCODVER INTEGER, BDREF INTEGER, BDTIPO INTEGER,
         BDCC INTEGER, BDVREF DOUBLE PRECISION, BDVREFAUX DOUBLE PRECISION, BDVVAL DOUBLE PRECISION)
AS
DECLARE VARIABLE FILTRO VARCHAR(8191);
BEGIN
  FILTRO = ' where BDREF >= ' || COALESCE(:PREFINI, 0) || ' and BDREF <= ' || COALESCE(:PREFFIM, 999999);
  IF (TRIM(COALESCE(:PEMPRESA, '')) <> '') THEN
    FILTRO = FILTRO || ' and (' || :PEMPRESA || ')';
  IF (TRIM(COALESCE(:PCOLABORADOR, '')) <> '') THEN
    FILTRO = FILTRO || ' and (' || :PCOLABORADOR || ')';
  FOR EXECUTE STATEMENT
      'select BDCODEMP, BDCODCOL, BDCODVER, BDREF, 1, BDCC, sum(BDVREF), sum(BDVREFAUX), sum(BDVVAL) from ('
   || ' select V.BDCODEMP, V.BDCODCOL, V.BDCODVER, V.BDREFFN BDREF, V.BDFORMA BDCC, V.BDREFVFN BDVREF,'
   || ' V.BDREFAUXVFN BDVREFAUX, V.BDVALVFN BDVVAL from VW_FOLHA_NORMAL_MES_VERBAS V'
   || ' union all'
   || ' select V.BDCODEMP, V.BDCODCOL, V.BDCODVER, V.BDREFFN, V.BDFORMA, V.BDREFVFN, V.BDREFAUXVFN, V.BDVALVFN'
   || ' from VW_FOLHA_INT_MES_VERBAS V'
   || ' ) R' || FILTRO
   || ' group by BDCODEMP, BDCODCOL, BDCODVER, BDREF, BDCC'
      INTO :BDCODEMP, :BDCODCOL, :BDCODVER, :BDREF, :BDTIPO, :BDCC, :BDVREF, :BDVREFAUX, :BDVVAL
  DO SUSPEND;
END^
SET TERM ; ^
