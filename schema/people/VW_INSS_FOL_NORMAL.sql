/* The INSS and income-tax figures of each employee's normal payroll, one row per company,
   employee and competence month BDREF (yyyymm), the month stored whole or split by service taker
   (VW_UNION_FN_TOMADOR, the takers' rows summed): a row means the month's payroll was calculated. */
CREATE VIEW VW_INSS_FOL_NORMAL (BDCODEMP, BDCODCOL, BDREF, BDBASEINSS, BDVALORINSS, BDBASEIRRF, BDVALORIRRF) AS
SELECT FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN, SUM(COALESCE(FN.BDBINSSFN, 0)), SUM(COALESCE(FN.BDINSSFN, 0)),
       SUM(COALESCE(FN.BDBIRRFFN, 0)), SUM(COALESCE(FN.BDIRRFFN, 0))
FROM VW_UNION_FN_TOMADOR FN
GROUP BY FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN;
