SET TERM ^ ;
/* A whole number as text of PTAMANHO characters, padded on the left with zeros (column STR): the
   form in which several keys are compared as one text. A number longer than the width is given
   whole; a null number gives null. */
CREATE OR ALTER PROCEDURE strzero (PNUMERO BIGINT, PTAMANHO INTEGER)
RETURNS (STR VARCHAR(40))
AS
DECLARE VARIABLE DIGITOS VARCHAR(20);
DECLARE VARIABLE SINAL VARCHAR(1) = '';
BEGIN
  IF (PNUMERO IS NULL) THEN
    STR = NULL;
  ELSE
  BEGIN
    IF (PNUMERO < 0) THEN
    BEGIN
      SINAL = '-';
      PNUMERO = -PNUMERO;
    END
    DIGITOS = CAST(PNUMERO AS VARCHAR(20));
    IF (CHAR_LENGTH(DIGITOS) + CHAR_LENGTH(SINAL) >= COALESCE(PTAMANHO, 0)) THEN
      STR = SINAL || DIGITOS;
    ELSE
      STR = SINAL || LPAD(DIGITOS, PTAMANHO - CHAR_LENGTH(SINAL), '0');
  END
  SUSPEND;
END^
SET TERM ; ^
