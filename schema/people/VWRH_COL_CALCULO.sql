/* What a payroll calculation selects its employees by, at the session's competence month
   (USER_SESSION W_ANOMES): every contract with the union and payslip message in force
   (VW_KRH_EMP_TCOL_VINC) and the function and schedule in force in the month
   (VW_KRH_EMP_TCOL_VINCDIA); null where the employee has no row yet. */
CREATE VIEW VWRH_COL_CALCULO AS
SELECT C.BDCODEMP, C.BDCODCOL, C.BDCONTRCOL, V.BDREFCOL, V.BDCODSINTRAB, V.BDCODMEN,
       D.BDDATACOL, D.BDCODPLAFUC, D.BDCODTFUC, D.BDCODPQUA, D.BDCODQH
FROM KRH_EMP_TCOLCON C
LEFT JOIN VW_KRH_EMP_TCOL_VINC V ON (V.BDCODEMP = C.BDCODEMP AND V.BDCODCOL = C.BDCODCOL)
LEFT JOIN VW_KRH_EMP_TCOL_VINCDIA D ON (D.BDCODEMP = C.BDCODEMP AND D.BDCODCOL = C.BDCODCOL);
