SET TERM ^ ;
/* Employees active in the period who are not away the whole period under a situation type that
   discounts the days away (a type with a pay item). */
CREATE OR ALTER PROCEDURE SP_ATI_SEM_AFAST_MES_INT (PDATAINI DATE, PDATAFIM DATE)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER)
AS
BEGIN
  FOR SELECT C.BDCODEMP, C.BDCODCOL
        FROM KRH_EMP_TCOLCON C
       WHERE C.BDDATAADMCOL <= :PDATAFIM
         AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R
                          WHERE R.BDCODEMP = C.BDCODEMP AND R.BDCODCOL = C.BDCODCOL
                            AND R.BDDATARESCISAO < :PDATAINI)
         AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TSITCOL S
                           JOIN KRH_BASE_TPREPSIT P ON (P.BDCODSIT = S.BDCODSIT)
                          WHERE S.BDCODEMP = C.BDCODEMP AND S.BDCODCOL = C.BDCODCOL
                            AND S.BDDATAINISIT <= :PDATAINI
                            AND (S.BDDATAFIMSIT IS NULL OR S.BDDATAFIMSIT >= :PDATAFIM)
                            AND P.BDCODVER IS NOT NULL)
      INTO :BDCODEMP, :BDCODCOL
  DO SUSPEND;
END^
SET TERM ; ^
