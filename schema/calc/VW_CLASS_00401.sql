/* The union contribution discounted by the normal payroll: per company, employee and competence
   month (yyyymm), the sum of the pay items classified as union contribution ("0.004.0.1" and
   "0.710.0.1" and their children), those split by service taker added in. A month whose items
   sum to nothing is left out: the contribution was not discounted in it. */
CREATE VIEW VW_CLASS_00401 (BDCODEMP, BDCODCOL, BDREFFN, BDVALVFN) AS
SELECT X.BDCODEMP, X.BDCODCOL, X.BDREFFN, SUM(X.BDVALVFN)
FROM VWRH_UNION_FN_FT_MES X
JOIN KRH_BASE_TVERBAS V ON (V.BDCODVER = X.BDCODVER)
WHERE V.BDCLAVER STARTING WITH '0.004.0.1' OR V.BDCLAVER STARTING WITH '0.710.0.1'
GROUP BY X.BDCODEMP, X.BDCODCOL, X.BDREFFN
HAVING SUM(X.BDVALVFN) <> 0;
