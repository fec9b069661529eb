/* Each contract's reference month in force at the session's competence month (USER_SESSION
   W_ANOMES, yyyymm; without one, the latest): the greatest BDREFCOL of its FGTS and social-security
   rows (KRHF_EMP_TCOLCON_FGTSGPS) not after it. Lists join it to read each contract's rows of that
   month; a contract without such a row is not listed. */
CREATE VIEW VW_KRH_EMP_TCOLCON_REF_MAX (BDCODEMP, BDCODCOL, BDREFCOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, MAX(F.BDREFCOL)
FROM KRHF_EMP_TCOLCON_FGTSGPS F
WHERE F.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
GROUP BY F.BDCODEMP, F.BDCODCOL;
