/* Physicians who sign health certificates, monitoring results and accident certificates: the
   professional council (BDORGAOCLASSE: 0 CRM, 1 RMS, 2 CRO, 3 CREA, 4 another one, named in
   BDDESCORGAOCLASSE), the registration number in it and its state, the CPF, the phone (area code
   BDDDDMED and number BDFONEMED) and the record's identifier in the web HR product (BDIDKALVO). */
CREATE TABLE KRH_BASE_TMEDICOS (
  BDCODMED           INTEGER NOT NULL,
  BDNOMMED           VARCHAR(60),
  BDNUMMED           VARCHAR(20),
  BDORGAOCLASSE      INTEGER,
  BDIDKALVO          INTEGER,
  BDCODUF            INTEGER,
  BDCPFMED           VARCHAR(14),
  BDDESCORGAOCLASSE  VARCHAR(60),
  BDDDDMED           INTEGER,
  BDFONEMED          VARCHAR(20),
  CONSTRAINT PK_KRH_BASE_TMEDICOS PRIMARY KEY (BDCODMED)
);

/* New physician codes: one sequence for the whole suite. */
CREATE GENERATOR GEN_KRH_BASE_TMEDICOS;

SET TERM ^ ;
/* The next free physician code: the sequence's next value, first raised above every code stored
   when physicians were written with codes of their own; never the same twice. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_MEDICO
RETURNS (BDCODMED INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCODMED = GEN_ID(GEN_KRH_BASE_TMEDICOS, 1);
  SELECT COALESCE(MAX(BDCODMED), 0) FROM KRH_BASE_TMEDICOS INTO :WMAX;
  IF (BDCODMED <= WMAX) THEN
    BDCODMED = GEN_ID(GEN_KRH_BASE_TMEDICOS, WMAX - BDCODMED + 1);
  SUSPEND;
END^
SET TERM ; ^
