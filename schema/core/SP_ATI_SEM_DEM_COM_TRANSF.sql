SET TERM ^ ;
/* Employees active in the period who were not dismissed by its last day; those transferred to
   another company within the period stay in. PFILTRO, when given, is a condition on BDCODEMP that
   further restricts the companies. */
CREATE OR ALTER PROCEDURE SP_ATI_SEM_DEM_COM_TRANSF (PDATAINI DATE, PDATAFIM DATE,
                                                    PFILTRO VARCHAR(8000) DEFAULT NULL)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER)
AS
BEGIN
  IF (TRIM(COALESCE(PFILTRO, '')) <> '') THEN
  BEGIN
    FOR EXECUTE STATEMENT ('SELECT BDCODEMP, BDCODCOL FROM SP_ATI_SEM_DEM_COM_TRANSF(:DINI, :DFIM) WHERE ' || PFILTRO)
        (DINI := :PDATAINI, DFIM := :PDATAFIM)
        INTO :BDCODEMP, :BDCODCOL
    DO SUSPEND;
    EXIT;
  END
  FOR SELECT C.BDCODEMP, C.BDCODCOL
        FROM KRH_EMP_TCOLCON C
       WHERE C.BDDATAADMCOL <= :PDATAFIM
         AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R
                          WHERE R.BDCODEMP = C.BDCODEMP AND R.BDCODCOL = C.BDCODCOL
                            AND R.BDDATARESCISAO < :PDATAINI)
         AND NOT EXISTS (SELECT 1 FROM VW_DEMITIDOS D
                          WHERE D.BDCODEMP = C.BDCODEMP AND D.BDCODCOL = C.BDCODCOL
                            AND D.BDDATARESCISAO <= :PDATAFIM)
      INTO :BDCODEMP, :BDCODCOL
  DO SUSPEND;
END^
SET TERM ; ^
