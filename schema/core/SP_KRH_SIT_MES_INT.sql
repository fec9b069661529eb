SET TERM ^ ;
/* Employees on leave for the whole competence month PREF (yyyymm): active in the month (admitted by
   its last day, not terminated before its first) with a situation begun by its first day and not
   ended before its last. PCODEMP 0 (or less) means every company. */
CREATE OR ALTER PROCEDURE SP_KRH_SIT_MES_INT (PCODEMP INTEGER, PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER)
AS
DECLARE VARIABLE DINI DATE;
DECLARE VARIABLE DFIM DATE;
BEGIN
  DINI = CAST(LPAD(PREF / 100, 4, '0') || '-' || LPAD(MOD(PREF, 100), 2, '0') || '-01' AS DATE);
  DFIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO DINI));
  FOR SELECT C.BDCODEMP, C.BDCODCOL
        FROM KRH_EMP_TCOLCON C
       WHERE (COALESCE(:PCODEMP, 0) <= 0 OR C.BDCODEMP = :PCODEMP)
         AND C.BDDATAADMCOL <= :DFIM
         AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R
                          WHERE R.BDCODEMP = C.BDCODEMP AND R.BDCODCOL = C.BDCODCOL
                            AND R.BDDATARESCISAO < :DINI)
         AND EXISTS (SELECT 1 FROM KRH_EMP_TSITCOL S
                      WHERE S.BDCODEMP = C.BDCODEMP AND S.BDCODCOL = C.BDCODCOL
                        AND S.BDDATAINISIT <= :DINI
                        AND (S.BDDATAFIMSIT IS NULL OR S.BDDATAFIMSIT >= :DFIM))
       ORDER BY C.BDCODEMP, C.BDCODCOL
      INTO :BDCODEMP, :BDCODCOL
  DO SUSPEND;
END^
SET TERM ; ^
