/* The leave procedures take company and employee filters as condition texts (built by the
   system's own classes from codes: "BDCODEMP = 1", "SIT.BDCODCOL in (3, 4)", a condition over the
   employee multi-selection table) and run them inside their own statement. A text that is not
   such a condition is refused before it runs. */
CREATE EXCEPTION E_KRH_FILTRO_RECUSADO 'Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos montadas pelo sistema.';

SET TERM ^ ;
/* 1 when the text is a condition the procedures accept (or empty), 0 otherwise. Accepted: column
   names (BD...), qualifiers, the selection tables with their aliases, the words of a condition
   and of a sub-select, whole numbers, comparison signs, commas, balanced brackets and quoted
   names (letters, digits, "_" and blanks only). Refused: anything else - comments, statement
   ends, other tables, functions, operators that are not comparisons, brackets that close more
   than they open. */
CREATE OR ALTER FUNCTION KRH_FN_FILTRO_SEGURO (PFILTRO BLOB SUB_TYPE TEXT)
RETURNS SMALLINT
AS
DECLARE S VARCHAR(32000) CHARACTER SET NONE;
DECLARE N INTEGER;
DECLARE I INTEGER;
DECLARE J INTEGER;
DECLARE K INTEGER;
DECLARE C VARCHAR(1) CHARACTER SET NONE;
DECLARE W VARCHAR(32000) CHARACTER SET NONE;
DECLARE PROX VARCHAR(1) CHARACTER SET NONE;
DECLARE NIVEL INTEGER = 0;
DECLARE ANT VARCHAR(32000) CHARACTER SET NONE = '';
BEGIN
  IF (PFILTRO IS NULL) THEN RETURN 1;
  /* Read byte by byte: a character outside ASCII becomes bytes the walk below refuses. A text
     too long for the walk is refused rather than cut. */
  IF (OCTET_LENGTH(PFILTRO) > 32000) THEN RETURN 0;
  S = UPPER(CAST(PFILTRO AS VARCHAR(32000) CHARACTER SET NONE));
  N = CHAR_LENGTH(S);
  I = 1;
  WHILE (I <= N) DO
  BEGIN
    C = SUBSTRING(S FROM I FOR 1);
    IF (C = ' ' OR C = ASCII_CHAR(9) OR C = ASCII_CHAR(10) OR C = ASCII_CHAR(13)) THEN
      I = I + 1;
    ELSE IF ((C >= 'A' AND C <= 'Z') OR C = '_') THEN
    BEGIN
      J = I;
      I = I + 1;
      WHILE (I <= N AND ((SUBSTRING(S FROM I FOR 1) >= 'A' AND SUBSTRING(S FROM I FOR 1) <= 'Z') OR
                         (SUBSTRING(S FROM I FOR 1) >= '0' AND SUBSTRING(S FROM I FOR 1) <= '9') OR
                         SUBSTRING(S FROM I FOR 1) = '_')) DO
        I = I + 1;
      W = SUBSTRING(S FROM J FOR I - J);
      K = I;
      WHILE (K <= N AND SUBSTRING(S FROM K FOR 1) = ' ') DO
        K = K + 1;
      PROX = IIF(K <= N, SUBSTRING(S FROM K FOR 1), '');
      IF (NOT (W IN ('AND', 'OR', 'NOT', 'IN', 'BETWEEN', 'IS', 'NULL', 'SELECT', 'FROM', 'WHERE', 'EXISTS',
                     'DISTINCT', 'JOIN', 'INNER', 'ON', 'AS', 'TEMP_FILTRO_COLCON_REL', 'TMP_COLABS_SELECT',
                     'TMP_EMPRESAS_SELECT')
               OR W STARTING WITH 'BD' OR PROX = '.'
               OR ANT IN ('TEMP_FILTRO_COLCON_REL', 'TMP_COLABS_SELECT', 'TMP_EMPRESAS_SELECT', 'AS'))) THEN
        RETURN 0;
      ANT = W;
    END
    ELSE IF (C >= '0' AND C <= '9') THEN
    BEGIN
      ANT = '';
      WHILE (I <= N AND SUBSTRING(S FROM I FOR 1) >= '0' AND SUBSTRING(S FROM I FOR 1) <= '9') DO
        I = I + 1;
    END
    ELSE IF (C = '''') THEN
    BEGIN
      ANT = '';
      I = I + 1;
      WHILE (I <= N AND SUBSTRING(S FROM I FOR 1) <> '''') DO
      BEGIN
        C = SUBSTRING(S FROM I FOR 1);
        IF (NOT ((C >= 'A' AND C <= 'Z') OR (C >= '0' AND C <= '9') OR C = '_' OR C = ' ')) THEN
          RETURN 0;
        I = I + 1;
      END
      IF (I > N) THEN RETURN 0;
      I = I + 1;
    END
    ELSE IF (C = '(') THEN
    BEGIN
      ANT = '';
      NIVEL = NIVEL + 1;
      I = I + 1;
    END
    ELSE IF (C = ')') THEN
    BEGIN
      ANT = '';
      NIVEL = NIVEL - 1;
      IF (NIVEL < 0) THEN RETURN 0;
      I = I + 1;
    END
    ELSE IF (C = '=' OR C = '<' OR C = '>' OR C = ',' OR C = '.') THEN
    BEGIN
      ANT = '';
      I = I + 1;
    END
    ELSE
      RETURN 0;
  END
  RETURN IIF(NIVEL = 0, 1, 0);
END^
SET TERM ; ^

SET TERM ^ ;
/* The code of a filter that is exactly "<PCOLUNA> = n" or "SIT.<PCOLUNA> = n" (any case, any
   blanks around the sign), as most callers give it; null for any other filter. The procedures
   run such filters as statements of their own, prepared once, and only the others through
   dynamic SQL. */
CREATE OR ALTER FUNCTION KRH_FN_FILTRO_CODIGO (PFILTRO BLOB SUB_TYPE TEXT, PCOLUNA VARCHAR(31))
RETURNS INTEGER
AS
DECLARE F VARCHAR(80);
BEGIN
  IF (PFILTRO IS NULL OR CHAR_LENGTH(PFILTRO) > 80) THEN RETURN NULL;
  F = UPPER(TRIM(CAST(PFILTRO AS VARCHAR(80))));
  IF (F STARTING WITH 'SIT.') THEN F = TRIM(SUBSTRING(F FROM 5));
  IF (NOT (F STARTING WITH PCOLUNA)) THEN RETURN NULL;
  F = TRIM(SUBSTRING(F FROM CHAR_LENGTH(PCOLUNA) + 1));
  IF (NOT (F STARTING WITH '=')) THEN RETURN NULL;
  F = TRIM(SUBSTRING(F FROM 2));
  IF (F = '' OR CHAR_LENGTH(F) > 9 OR F SIMILAR TO '%[^0-9]%') THEN RETURN NULL;
  RETURN CAST(F AS INTEGER);
END^
SET TERM ; ^
