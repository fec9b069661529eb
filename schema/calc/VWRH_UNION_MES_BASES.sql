/* FGTS bases of an employee's payrolls of a competence month (BDREFFN, yyyymm): the month's base,
   the 13th-salary base and the base of vacation paid inside the payroll; BDTIPO 0 the normal
   payroll (stored whole, or split by service taker with its takers' rows summed: one row),
   1 the intermittent-work payroll. */
CREATE VIEW VWRH_UNION_MES_BASES (BDCODEMP, BDCODCOL, BDREFFN, BDTIPO, BDFGTS, BDFGTS13, BDFGTSFEFOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, F.BDREFFN, 0, SUM(F.BDBFGTSFN), SUM(F.BDBFGTS13FN), SUM(F.BDBFGTSFEFN)
FROM VW_UNION_FN_TOMADOR F
GROUP BY F.BDCODEMP, F.BDCODCOL, F.BDREFFN
UNION ALL
SELECT I.BDCODEMP, I.BDCODCOL, I.BDREFFN, 1, I.BDBFGTSFN, I.BDBFGTS13FN, I.BDBFGTSFEFN
FROM KRHF_EMP_TFOLHAINT I;
