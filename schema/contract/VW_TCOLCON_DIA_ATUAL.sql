/* The date row of each contract in force at the session's competence month (USER_SESSION
   W_ANOMES, yyyymm): the latest KRH_EMP_TCOLCON_DIA row whose month is not after it; without a
   competence set, the latest row. Its BDDATACOL keys the function, schedule and salary rows of
   that date (KRH_EMP_TCOL_VINCDIA, KRH_EMP_TCOLCON_CALCDIA). */
CREATE VIEW VW_TCOLCON_DIA_ATUAL AS
SELECT D.*
FROM KRH_EMP_TCOLCON_DIA D
WHERE D.BDDATACOL = (
  SELECT MAX(X.BDDATACOL) FROM KRH_EMP_TCOLCON_DIA X
  WHERE X.BDCODEMP = D.BDCODEMP AND X.BDCODCOL = D.BDCODCOL
    AND EXTRACT(YEAR FROM X.BDDATACOL) * 100 + EXTRACT(MONTH FROM X.BDDATACOL) <=
        COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
