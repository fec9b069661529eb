SET TERM ^ ;
/* Whether the revenue data of the payroll relief (PBM: contribution on revenue instead of on
   payroll) of a company and month is complete enough to split the employer's contribution:
   BDOK 1 when the company's KRH_EMP_TPBM row of the month has a revenue BDBASEFAT above 0 and at
   least one revenue line of KRH_EMP_TPBM_REC with a base above 0; else 0. One row, with the
   company (BDEMP) and month (BDREF) asked. */
CREATE OR ALTER PROCEDURE SP_PBM (PCODEMP INTEGER, PREF INTEGER)
RETURNS (BDEMP INTEGER, BDREF INTEGER, BDOK INTEGER)
AS
BEGIN
  BDEMP = PCODEMP;
  BDREF = PREF;
  BDOK = 0;
  IF (EXISTS(SELECT 1 FROM KRH_EMP_TPBM P WHERE P.BDCODEMP = :PCODEMP AND P.BDREF = :PREF AND P.BDBASEFAT > 0) AND
      EXISTS(SELECT 1 FROM KRH_EMP_TPBM_REC R WHERE R.BDCODEMP = :PCODEMP AND R.BDREF = :PREF AND R.BDBASE > 0)) THEN
    BDOK = 1;
  SUSPEND;
END^
SET TERM ; ^
