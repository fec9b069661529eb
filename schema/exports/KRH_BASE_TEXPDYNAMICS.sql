/* The log of the payroll postings exported to the Dynamics ERP: per export the company, the
   competence month BDREFEXP (yyyymm), the first and last transaction number of the file
   (BDIDINICIO, BDIDFINAL; the company's transactions are numbered on from export to export), where
   the file was saved (BDDESTINO) and the file itself (BDARQUIVO, its lines each ending CR LF).
   BDCODEXP numbers the exports; the database gives it. */
CREATE TABLE KRH_BASE_TEXPDYNAMICS (
  BDCODEXP    INTEGER NOT NULL,
  BDCODEMP    INTEGER NOT NULL,
  BDREFEXP    INTEGER NOT NULL,
  BDDESTINO   VARCHAR(500),
  BDIDINICIO  INTEGER,
  BDIDFINAL   INTEGER,
  BDARQUIVO   BLOB SUB_TYPE BINARY,
  CONSTRAINT PK_KRH_BASE_TEXPDYNAMICS PRIMARY KEY (BDCODEXP)
);

CREATE GENERATOR GEN_KRH_BASE_TEXPDYNAMICS;

SET TERM ^ ;
/* An export logged without its number takes the next one. */
CREATE TRIGGER TG_KRH_BASE_TEXPDYNAMICS_BI FOR KRH_BASE_TEXPDYNAMICS
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.BDCODEXP IS NULL OR NEW.BDCODEXP = 0) THEN
    NEW.BDCODEXP = NEXT VALUE FOR GEN_KRH_BASE_TEXPDYNAMICS;
END^
SET TERM ; ^
