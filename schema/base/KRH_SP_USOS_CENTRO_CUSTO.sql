/* A cost centre (CENTROS_TPCC) or service taker (KRH_BASE_TCUSTOM) that employees are allocated to
   (KRHF_EMP_TPREPFN) stays: the payroll months stored split by service taker (each split row is
   one allocation of the employee) and the month's split read it there. Deleting it is refused,
   whoever asks, naming the first allocations. */
CREATE EXCEPTION E_KRH_CENTRO_CUSTO_EM_USO 'O centro de custo está em alocações de colaboradores e não pode ser excluído.';

/* The allocations to a cost centre or service taker, by company, employee and month. */
CREATE INDEX IX_KRHF_TPREPFN_CENTRO ON KRHF_EMP_TPREPFN (BDCODCENTRO, BDCODTPCC, BDCODEMP, BDCODCOL, BDREFENTRADA);

SET TERM ^ ;
/* The allocations to centre PCODTPCC of the cost-centre plan PCODCENTRO as a refusal names them:
   the first three by company, employee and month of the entry ("empresa 1, colaborador 2,
   04/2024"; two entries of an employee in one month once), joined by "; ", and "e outros" when
   there are more; empty when there is none. Read by its index: a few entries, however many
   allocations there are. */
CREATE OR ALTER PROCEDURE KRH_SP_USOS_CENTRO_CUSTO (PCODCENTRO INTEGER, PCODTPCC INTEGER)
RETURNS (BDUSOS VARCHAR(400))
AS
DECLARE VARIABLE WEMP INTEGER;
DECLARE VARIABLE WCOL INTEGER;
DECLARE VARIABLE WREF INTEGER;
DECLARE VARIABLE WEMPANT INTEGER;
DECLARE VARIABLE WCOLANT INTEGER;
DECLARE VARIABLE WREFANT INTEGER;
DECLARE VARIABLE WN INTEGER = 0;
BEGIN
  BDUSOS = '';
  FOR SELECT P.BDCODEMP, P.BDCODCOL,
             COALESCE(P.BDREFENTRADA, EXTRACT(YEAR FROM P.BDDATAENTRADA) * 100 + EXTRACT(MONTH FROM P.BDDATAENTRADA))
      FROM KRHF_EMP_TPREPFN P
      WHERE P.BDCODCENTRO = :PCODCENTRO AND P.BDCODTPCC = :PCODTPCC
      ORDER BY P.BDCODCENTRO, P.BDCODTPCC, P.BDCODEMP, P.BDCODCOL, P.BDREFENTRADA
      INTO :WEMP, :WCOL, :WREF
  DO
  BEGIN
    IF (WN = 0 OR WEMP IS DISTINCT FROM WEMPANT OR WCOL IS DISTINCT FROM WCOLANT OR WREF IS DISTINCT FROM WREFANT) THEN
    BEGIN
      WN = WN + 1;
      IF (WN > 1) THEN BDUSOS = BDUSOS || '; ';
      IF (WN > 3) THEN
      BEGIN
        BDUSOS = BDUSOS || 'e outros';
        LEAVE;
      END
      BDUSOS = BDUSOS || 'empresa ' || WEMP || ', colaborador ' || WCOL || ', '
               || COALESCE(LPAD(MOD(WREF, 100), 2, '0') || '/' || (WREF / 100), 'sem data');
      WEMPANT = WEMP;
      WCOLANT = WCOL;
      WREFANT = WREF;
    END
  END
  SUSPEND;
END^
SET TERM ; ^

SET TERM ^ ;
/* Refuses deleting a cost centre while employees are allocated to it (KRH_SP_USOS_CENTRO_CUSTO),
   and changing its code (chart or centre) then: the allocations, and the months stored split by
   them, would name a centre that is not there. */
CREATE OR ALTER TRIGGER TRG_CENTROS_TPCC_USO FOR CENTROS_TPCC
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE WUSOS VARCHAR(400);
DECLARE VARIABLE WACAO VARCHAR(40) = ' não pode ter o código alterado';
BEGIN
  IF (DELETING) THEN WACAO = ' não pode ser excluído';
  IF (UPDATING) THEN
    IF (NEW.BDCODCENTRO IS NOT DISTINCT FROM OLD.BDCODCENTRO AND NEW.BDCODTPCC IS NOT DISTINCT FROM OLD.BDCODTPCC) THEN
      EXIT;
  SELECT U.BDUSOS FROM KRH_SP_USOS_CENTRO_CUSTO(OLD.BDCODCENTRO, OLD.BDCODTPCC) U INTO :WUSOS;
  IF (WUSOS <> '') THEN
    EXCEPTION E_KRH_CENTRO_CUSTO_EM_USO
      'O centro de custo ' || OLD.BDCODTPCC || COALESCE(' - ' || NULLIF(TRIM(OLD.BDNOMCTA), ''), '') || ' do plano '
      || OLD.BDCODCENTRO || WACAO
      || ': está em alocações de colaboradores (' || WUSOS || ').';
END^
SET TERM ; ^
