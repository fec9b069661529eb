/* The normal payroll of each employee and competence month, read once through its month relation
   (stored whole or split by service taker), with its net pay (earnings minus deductions of its pay
   items, by the pay items' types in force at the month), its FGTS and income tax (the month's
   with the vacation-on-payroll part, and the 13th salary's) and its social-security bases and
   contributions (the month's, the 13th salary's and the vacation inside the payroll). */
CREATE VIEW VWRH_UNION_FN_FT_MES_BASES (BDCODEMP, BDCODCOL, BDREFFN, BDLIQUIDO, BDFGTS, BDFGTS13, BDIRRF,
  BDIRRF13, BDBINSS, BDINSS, BDBINSS13, BDINSS13, BDBINSSFEFOL, BDINSSFEFOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, F.BDREFFN, CAST(COALESCE(F.BDLIQUIDO, 0) AS NUMERIC(18,4)),
       COALESCE(F.BDFGTSFN, 0) + COALESCE(F.BDFGTSFEFN, 0), COALESCE(F.BDFGTS13FN, 0),
       COALESCE(F.BDIRRFFN, 0) + COALESCE(F.BDIRRFFEFN, 0), COALESCE(F.BDIRRF13FN, 0),
       COALESCE(F.BDBINSSFN, 0), COALESCE(F.BDINSSFN, 0), COALESCE(F.BDBINSS13FN, 0), COALESCE(F.BDINSS13FN, 0),
       COALESCE(F.BDBINSSFEFOLFN, 0), COALESCE(F.BDINSSFEFOLFN, 0)
FROM VW_FOLHA_NORMAL_MES F;
