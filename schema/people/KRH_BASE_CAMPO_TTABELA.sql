/* Catalogue of the fields that can be taken from downloaded eSocial data: each field (code
   BDCODTABELA) names the table and column it fills (BDTABELA, BDCAMPO) and the description shown
   to the user (BDDESC). */
CREATE TABLE KRH_BASE_CAMPO_TTABELA (
  BDCODTABELA  INTEGER NOT NULL,
  BDTABELA     VARCHAR(31),
  BDCAMPO      VARCHAR(31),
  BDDESC       VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_CAMPO_TTABELA PRIMARY KEY (BDCODTABELA)
);

SET TERM ^ ;
/* The catalogue's fields with their descriptions: every field, or only field PCODTABELA when a
   code is given. A field without a description is described by its table and column
   ("TABELA.CAMPO"). */
CREATE OR ALTER PROCEDURE SP_GET_DESC_CAMPOS_DOWNLOAD (PCODTABELA INTEGER = NULL)
RETURNS (BDCODTABELA INTEGER, BDDESC VARCHAR(100))
AS
BEGIN
  FOR SELECT C.BDCODTABELA,
             CASE WHEN COALESCE(TRIM(C.BDDESC), '') <> '' THEN C.BDDESC
                  ELSE CAST(TRIM(COALESCE(C.BDTABELA, '')) || '.' || TRIM(COALESCE(C.BDCAMPO, '')) AS VARCHAR(100))
             END
      FROM KRH_BASE_CAMPO_TTABELA C
      WHERE (:PCODTABELA IS NULL OR C.BDCODTABELA = :PCODTABELA)
      INTO :BDCODTABELA, :BDDESC
  DO SUSPEND;
END^
SET TERM ; ^
