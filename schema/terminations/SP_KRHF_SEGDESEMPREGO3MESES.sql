SET TERM ^ ;
/* The greatest remuneration of each stored payroll month of an employee, up to the competence
   PREF (yyyymm; 0: every month), oldest first, for the unemployment-insurance request, with its
   origin BDORIGEM: 1 the normal payroll (VW_FOLHA_NORMAL_MES: its greatest remuneration,
   BDMAIORREMFN; a month stored split by service taker, which keeps none, the sum of its takers'
   INSS bases, the month's remuneration once), 2 the intermittent-work payroll (VW_FOLHA_INT_MES:
   the remuneration its contribution was on, BDBINSSFN, whole or summed over its takers). A month with
   both payrolls gives the greater of the two, with its origin. */
CREATE OR ALTER PROCEDURE SP_KRHF_SEGDESEMPREGO3MESES (PCODEMP INTEGER, PCODCOL INTEGER, PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREFFN INTEGER, BDMAIORREMUNERACAO NUMERIC(18,2), BDORIGEM INTEGER)
AS
DECLARE VALOR DOUBLE PRECISION;
DECLARE ORIGEM INTEGER;
DECLARE REF INTEGER;
BEGIN
  BDCODEMP = PCODEMP;
  BDCODCOL = PCODCOL;
  BDREFFN = NULL;
  FOR SELECT M.BDREFFN, M.VALOR, M.ORIGEM FROM (
        SELECT F.BDREFFN, IIF(F.BDFORMA = 0, COALESCE(F.BDMAIORREMFN, 0), COALESCE(F.BDBINSSFN, 0)) VALOR,
               1 ORIGEM FROM VW_FOLHA_NORMAL_MES F
         WHERE F.BDCODEMP = :PCODEMP AND F.BDCODCOL = :PCODCOL AND (COALESCE(:PREF, 0) = 0 OR F.BDREFFN <= :PREF)
        UNION ALL
        SELECT I.BDREFFN, COALESCE(I.BDBINSSFN, 0), 2 FROM VW_FOLHA_INT_MES I
         WHERE I.BDCODEMP = :PCODEMP AND I.BDCODCOL = :PCODCOL AND (COALESCE(:PREF, 0) = 0 OR I.BDREFFN <= :PREF)) M
       ORDER BY M.BDREFFN, M.VALOR DESC, M.ORIGEM
        INTO :REF, :VALOR, :ORIGEM
  DO
  BEGIN
    /* The first row of a month is its greatest. */
    IF (BDREFFN IS DISTINCT FROM REF) THEN
    BEGIN
      BDREFFN = REF;
      BDMAIORREMUNERACAO = VALOR;
      BDORIGEM = ORIGEM;
      SUSPEND;
    END
  END
END^
SET TERM ; ^
