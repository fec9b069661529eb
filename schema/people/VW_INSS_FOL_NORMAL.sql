/* The INSS and income-tax figures of each employee's normal payroll, one row per company,
   employee and competence month BDREF (yyyymm): a row means the month's payroll was calculated.
   The month is read whole or split by service taker (VW_UNION_FN_TOMADOR), its bases and amounts
   summed over the takers. */
CREATE VIEW VW_INSS_FOL_NORMAL (BDCODEMP, BDCODCOL, BDREF, BDBASEINSS, BDVALORINSS, BDBASEIRRF, BDVALORIRRF) AS
SELECT FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN, COALESCE(SUM(FN.BDBINSSFN), 0), COALESCE(SUM(FN.BDINSSFN), 0),
       COALESCE(SUM(FN.BDBIRRFFN), 0), COALESCE(SUM(FN.BDIRRFFN), 0)
FROM VW_UNION_FN_TOMADOR FN
GROUP BY FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN;
