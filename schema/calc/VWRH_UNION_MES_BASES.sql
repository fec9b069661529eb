/* FGTS bases of an employee's payrolls of a competence month (BDREFFN, yyyymm): the month's base,
   the 13th-salary base and the base of vacation paid inside the payroll; BDTIPO 0 the normal
   payroll, 1 the intermittent-work payroll, each read once through its month relation (stored
   whole or split by service taker). */
CREATE VIEW VWRH_UNION_MES_BASES (BDCODEMP, BDCODCOL, BDREFFN, BDTIPO, BDFGTS, BDFGTS13, BDFGTSFEFOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, F.BDREFFN, 0, F.BDBFGTSFN, F.BDBFGTS13FN, F.BDBFGTSFEFN
FROM VW_FOLHA_NORMAL_MES F
UNION ALL
SELECT I.BDCODEMP, I.BDCODCOL, I.BDREFFN, 1, I.BDBFGTSFN, I.BDBFGTS13FN, I.BDBFGTSFEFN
FROM VW_FOLHA_INT_MES I;
