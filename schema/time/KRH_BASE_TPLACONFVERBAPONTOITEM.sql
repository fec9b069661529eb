/* Items of a time-import pay-item plan, numbered within the plan (BDORDEM): the pay-item code as
   it comes in the file, the system's pay item it becomes and the agreement type of the item. */
CREATE TABLE KRH_BASE_TPLACONFVERBAPONTOITEM (
  BDCODPLACONF   INTEGER NOT NULL,
  BDORDEM        INTEGER NOT NULL,
  BDCODVERBAARQ  INTEGER,
  BDCODVER       INTEGER,
  BDCODTIPOCONV  INTEGER,
  CONSTRAINT PK_KRH_BASE_TPLACONFVERBAPONT_I PRIMARY KEY (BDCODPLACONF, BDORDEM)
);

/* New item numbers: one sequence for every plan, so a number is also unique within each. */
CREATE GENERATOR GEN_KRH_BASE_TPLACONFVERBAPTOIT;

SET TERM ^ ;
/* The next free item number of a plan: the sequence's next value, first raised above every
   number the plan has stored; never the same twice. */
CREATE OR ALTER PROCEDURE KRH_SP_ORDEM_PLACONFVERBAPTOIT (PCODPLACONF INTEGER)
RETURNS (BDORDEM INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDORDEM = GEN_ID(GEN_KRH_BASE_TPLACONFVERBAPTOIT, 1);
  SELECT COALESCE(MAX(BDORDEM), 0) FROM KRH_BASE_TPLACONFVERBAPONTOITEM
   WHERE BDCODPLACONF = :PCODPLACONF INTO :WMAX;
  IF (BDORDEM <= WMAX) THEN
    BDORDEM = GEN_ID(GEN_KRH_BASE_TPLACONFVERBAPTOIT, WMAX - BDORDEM + 1);
  SUSPEND;
END^
SET TERM ; ^
