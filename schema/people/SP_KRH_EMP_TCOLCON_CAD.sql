SET TERM ^ ;
/* Every employee and contributor contract as the employee-contract edit's search popup lists it:
   company, contract, the name of its registration row in force at the session's competence month
   (the contract's own name when it has none), whether it is a contributor (BDCONTRCOL 1) or an
   employee (0), and that kind as the popup's "Tipo" text (BDDTPCOL). BDNOMCOLUPPER is the name in
   capitals for the search by the start of a name; BDCPFCOL the contract's CPF, for the CPF
   filters' popup. */
CREATE OR ALTER PROCEDURE SP_KRH_EMP_TCOLCON_CAD
RETURNS (
  BDCODEMP       INTEGER,
  BDCODCOL       INTEGER,
  BDNOMCOL       VARCHAR(100),
  BDNOMCOLUPPER  VARCHAR(100),
  BDDTPCOL       VARCHAR(20),
  BDCONTRCOL     INTEGER,
  BDCPFCOL       VARCHAR(14))
AS
BEGIN
  FOR SELECT C.BDCODEMP, C.BDCODCOL, COALESCE(CAD.BDNOMCOL, C.BDNOMCOL), COALESCE(C.BDCONTRCOL, 0), C.BDCPFCOL
      FROM KRH_EMP_TCOLCON C
      LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD CAD ON (CAD.BDCODEMP = C.BDCODEMP AND CAD.BDCODCOL = C.BDCODCOL)
      INTO :BDCODEMP, :BDCODCOL, :BDNOMCOL, :BDCONTRCOL, :BDCPFCOL
  DO
  BEGIN
    BDNOMCOLUPPER = UPPER(BDNOMCOL);
    BDDTPCOL = CASE WHEN BDCONTRCOL = 1 THEN CAST('Contribuinte' AS VARCHAR(20)) ELSE CAST('Colaborador' AS VARCHAR(20)) END;
    SUSPEND;
  END
END^
SET TERM ; ^
