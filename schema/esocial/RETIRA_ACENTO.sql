/* The text without the accents of Portuguese and the common Latin letters (Á → A, ç → c), every
   other character as it stands; null for null. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE RETIRA_ACENTO (BDTEXTO VARCHAR(1000))
RETURNS (BDRETORNO VARCHAR(1000))
AS
DECLARE VARIABLE COM VARCHAR(60) = 'ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ';
DECLARE VARIABLE SEM VARCHAR(60) = 'AAAAAAaaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcNnYyy';
DECLARE VARIABLE I INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE P INTEGER;
DECLARE VARIABLE C VARCHAR(1);
BEGIN
  BDRETORNO = NULL;
  IF (BDTEXTO IS NOT NULL) THEN
  BEGIN
    BDRETORNO = '';
    I = 1;
    N = CHAR_LENGTH(BDTEXTO);
    WHILE (I <= N) DO
    BEGIN
      C = SUBSTRING(BDTEXTO FROM I FOR 1);
      P = POSITION(C IN COM);
      IF (P > 0) THEN C = SUBSTRING(SEM FROM P FOR 1);
      BDRETORNO = BDRETORNO || C;
      I = I + 1;
    END
  END
  SUSPEND;
END^
SET TERM ; ^
