/* The INSS and income-tax figures of each employee's normal payroll, one row per company,
   employee and competence month BDREF (yyyymm), read once through the month's relation (stored
   whole or split by service taker): a row means the month's payroll was calculated. */
CREATE VIEW VW_INSS_FOL_NORMAL (BDCODEMP, BDCODCOL, BDREF, BDBASEINSS, BDVALORINSS, BDBASEIRRF, BDVALORIRRF) AS
SELECT FN.BDCODEMP, FN.BDCODCOL, FN.BDREFFN, COALESCE(FN.BDBINSSFN, 0), COALESCE(FN.BDINSSFN, 0),
       COALESCE(FN.BDBIRRFFN, 0), COALESCE(FN.BDIRRFFN, 0)
FROM VW_FOLHA_NORMAL_MES FN;
