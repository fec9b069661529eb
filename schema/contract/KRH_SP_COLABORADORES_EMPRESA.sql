/* A company (TEMPRESAS) that has employees (KRH_EMP_TCOLCON) stays: their contracts, and every
   calculation stored for them, belong to it. Deleting it, or changing its code, is refused,
   whoever asks, naming the first employees. */
CREATE EXCEPTION E_KRH_EMPRESA_COM_COLABORADORES 'A empresa tem colaboradores e não pode ser excluída.';

SET TERM ^ ;
/* The employees of company PCODEMP as a refusal names them: the first three by code
   ("colaborador 2 - José Silva"), joined by "; ", and "e outros" when there are more; empty when
   there is none. Read by the contracts' key: a few entries, however many employees there are. */
CREATE OR ALTER PROCEDURE KRH_SP_COLABORADORES_EMPRESA (PCODEMP INTEGER)
RETURNS (BDCOLABORADORES VARCHAR(400))
AS
DECLARE VARIABLE WCOL INTEGER;
DECLARE VARIABLE WNOME VARCHAR(100);
DECLARE VARIABLE WN INTEGER = 0;
BEGIN
  BDCOLABORADORES = '';
  FOR SELECT FIRST 4 C.BDCODCOL, C.BDNOMCOL FROM KRH_EMP_TCOLCON C WHERE C.BDCODEMP = :PCODEMP
      ORDER BY C.BDCODEMP, C.BDCODCOL
      INTO :WCOL, :WNOME
  DO
  BEGIN
    WN = WN + 1;
    IF (WN > 1) THEN BDCOLABORADORES = BDCOLABORADORES || '; ';
    IF (WN > 3) THEN BDCOLABORADORES = BDCOLABORADORES || 'e outros';
    ELSE BDCOLABORADORES = BDCOLABORADORES || 'colaborador ' || WCOL || COALESCE(' - ' || NULLIF(TRIM(WNOME), ''), '');
  END
  SUSPEND;
END^
SET TERM ; ^

SET TERM ^ ;
/* Refuses deleting a company, or changing its code, while it has employees. */
CREATE OR ALTER TRIGGER TRG_TEMPRESAS_COLABORADORES FOR TEMPRESAS
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE WCOLS VARCHAR(400);
DECLARE VARIABLE WACAO VARCHAR(40) = ' não pode ter o código alterado';
BEGIN
  IF (DELETING) THEN WACAO = ' não pode ser excluída';
  IF (UPDATING) THEN
    IF (NEW.BDCODEMP IS NOT DISTINCT FROM OLD.BDCODEMP) THEN EXIT;
  SELECT C.BDCOLABORADORES FROM KRH_SP_COLABORADORES_EMPRESA(OLD.BDCODEMP) C INTO :WCOLS;
  IF (WCOLS <> '') THEN
    EXCEPTION E_KRH_EMPRESA_COM_COLABORADORES
      'A empresa ' || OLD.BDCODEMP || COALESCE(' - ' || NULLIF(TRIM(OLD.BDNOMEMP), ''), '')
      || WACAO
      || ': tem colaboradores cadastrados (' || WCOLS || ').';
END^
SET TERM ; ^
