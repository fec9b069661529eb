SET TERM ^ ;
/* The procedures of the values by date take company and employee filters as condition texts
   that the system's own classes build on the bare columns (BDCODEMP, BDCODCOL, BDCODSINTRAB,
   BDCODCLA, BDCODTFUC). This turns one of them into a condition of a dynamic select whose rows
   stand under the alias PALIAS: a blank filter is no restriction, the bare word
   TEMP_FILTRO_COLCON_REL means the employees picked in the employee edit (rows of that
   connection), anything else is the condition itself. */
CREATE OR ALTER FUNCTION KRH_FN_COND_FILTRO (PFILTRO BLOB SUB_TYPE TEXT, PALIAS VARCHAR(31))
RETURNS BLOB SUB_TYPE TEXT
AS
BEGIN
  IF (PFILTRO IS NULL) THEN RETURN '1 = 1';
  IF (CHAR_LENGTH(TRIM(PFILTRO)) = 0) THEN RETURN '1 = 1';
  IF (CHAR_LENGTH(PFILTRO) <= 100) THEN
    IF (UPPER(TRIM(CAST(PFILTRO AS VARCHAR(100)))) = 'TEMP_FILTRO_COLCON_REL') THEN
      RETURN 'exists (select 1 from TEMP_FILTRO_COLCON_REL FREL where FREL.BDCODEMP = ' || PALIAS ||
             '.BDCODEMP and FREL.BDCODCOL = ' || PALIAS || '.BDCODCOL)';
  RETURN '(' || PFILTRO || ')';
END^
SET TERM ; ^
