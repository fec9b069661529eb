/* For each contract, the month (BDREFCOL) of its FGTS/GPS data in force at the session's
   competence month (USER_SESSION W_ANOMES, yyyymm): the latest row not after it, or, without a
   competence set, the latest row. Reports join it to KRHF_EMP_TCOLCON_FGTSGPS to keep the one row
   in force of each contract. */
CREATE VIEW VW_KRH_EMP_TCOLCON_REF_MAX (BDCODEMP, BDCODCOL, BDREFCOL) AS
SELECT F.BDCODEMP, F.BDCODCOL, MAX(F.BDREFCOL)
FROM KRHF_EMP_TCOLCON_FGTSGPS F
WHERE F.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
GROUP BY F.BDCODEMP, F.BDCODCOL;
