/* The normal payroll's pay items per employee, competence month and pay item, read once through
   the month's relation of pay items (stored whole or split by service taker: references and
   values summed, a percentage the takers' common rate): the reference and auxiliary reference
   under both their names (_SUM and _MAX, which agree), an ignore flag in capitals, and the pay
   item's origin. */
CREATE VIEW VWRH_UNION_FN_FT_MES (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN_SUM, BDREFAUXVFN_SUM,
  BDREFVFN_MAX, BDREFAUXVFN_MAX, BDVALVFN, BDVALVIFN, BDIGNREFVFN, BDIGNREFAVFN, BDIGNVALVFN, BDORVERBA) AS
SELECT V.BDCODEMP, V.BDCODCOL, V.BDREFFN, V.BDCODVER, V.BDREFVFN, V.BDREFAUXVFN, V.BDREFVFN, V.BDREFAUXVFN,
       V.BDVALVFN, V.BDVALVIFN, UPPER(COALESCE(V.BDIGNREFVFN, 'FALSE')), UPPER(COALESCE(V.BDIGNREFAVFN, 'FALSE')),
       UPPER(COALESCE(V.BDIGNVALVFN, 'FALSE')), V.BDORVERBA
FROM VW_FOLHA_NORMAL_MES_VERBAS V;
