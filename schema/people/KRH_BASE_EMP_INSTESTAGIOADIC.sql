/* Educational entities a company has added, each from a competence month (BDREFEMP, yyyymm) on;
   a row is identified by company, month and institution. BDCODENTEDU is the entity's code as the
   code searches type it: the institution's code, kept by the trigger below. */
CREATE TABLE KRH_BASE_EMP_INSTESTAGIOADIC (
  BDCODEMP      INTEGER NOT NULL,
  BDREFEMP      INTEGER NOT NULL,
  BDCODINSTEST  INTEGER NOT NULL,
  BDCODENTEDU   INTEGER,
  CONSTRAINT PK_KRH_BASE_EMP_INSTESTAGIOADIC PRIMARY KEY (BDCODEMP, BDREFEMP, BDCODINSTEST)
);

SET TERM ^ ;
/* The entity's code is the institution's, whatever a write brings. */
CREATE OR ALTER TRIGGER TRG_KRH_BASE_EMP_INSTESTADIC FOR KRH_BASE_EMP_INSTESTAGIOADIC
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  NEW.BDCODENTEDU = NEW.BDCODINSTEST;
END^
SET TERM ; ^
