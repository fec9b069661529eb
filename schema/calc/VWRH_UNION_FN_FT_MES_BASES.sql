/* The normal payroll of each employee and competence month with its net pay (earnings minus
   deductions of its pay items, those split by service taker included, by the pay items' types in
   force at the month), its FGTS and income tax (the month's with the vacation-on-payroll part, and
   the 13th salary's) and its social-security bases and contributions (the month's, the 13th
   salary's and the vacation inside the payroll). */
CREATE VIEW VWRH_UNION_FN_FT_MES_BASES (BDCODEMP, BDCODCOL, BDREFFN, BDLIQUIDO, BDFGTS, BDFGTS13, BDIRRF,
  BDIRRF13, BDBINSS, BDINSS, BDBINSS13, BDINSS13, BDBINSSFEFOL, BDINSSFEFOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, F.BDREFFN,
       CAST(COALESCE((SELECT SUM(CASE (SELECT FIRST 1 R.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF R
                                   WHERE R.BDCODVER = V.BDCODVER
                                   ORDER BY IIF(R.BDREFVER <= F.BDREFFN, 0, 1),
                                            IIF(R.BDREFVER <= F.BDREFFN, -R.BDREFVER, R.BDREFVER))
                              WHEN 0 THEN V.BDVALVFN WHEN 1 THEN -V.BDVALVFN ELSE 0 END)
                      FROM KRHF_EMP_TVERBAFN V
                      WHERE V.BDCODEMP = F.BDCODEMP AND V.BDCODCOL = F.BDCODCOL AND V.BDREFFN = F.BDREFFN), 0) +
            COALESCE((SELECT SUM(CASE (SELECT FIRST 1 R.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF R
                                   WHERE R.BDCODVER = T.BDCODVER
                                   ORDER BY IIF(R.BDREFVER <= F.BDREFFN, 0, 1),
                                            IIF(R.BDREFVER <= F.BDREFFN, -R.BDREFVER, R.BDREFVER))
                              WHEN 0 THEN T.BDVALVFT WHEN 1 THEN -T.BDVALVFT ELSE 0 END)
                      FROM KRHF_EMP_TVERBATOMADOR T
                      WHERE T.BDCODEMP = F.BDCODEMP AND T.BDCODCOL = F.BDCODCOL AND T.BDREFTOMADOR = F.BDREFFN), 0)
            AS NUMERIC(18,4)),
       COALESCE(F.BDFGTSFN, 0) + COALESCE(F.BDFGTSFEFN, 0), COALESCE(F.BDFGTS13FN, 0),
       COALESCE(F.BDIRRFFN, 0) + COALESCE(F.BDIRRFFEFN, 0), COALESCE(F.BDIRRF13FN, 0),
       COALESCE(F.BDBINSSFN, 0), COALESCE(F.BDINSSFN, 0), COALESCE(F.BDBINSS13FN, 0), COALESCE(F.BDINSS13FN, 0),
       COALESCE(F.BDBINSSFEFOLFN, 0), COALESCE(F.BDINSSFEFOLFN, 0)
FROM KRHF_EMP_TFOLHANORMAL F;
