/* Service entries of autonomous workers: each service a worker renders to a company, keyed by
   company, worker and entry code (BDCODSERV, given by the key service below). BDREFSERV is the
   entry's competence month (yyyymm), the month of the service date unless one is given;
   BDCODEMPPER, BDCODTERPER, BDCODSEQ name the recurring service (KRH_BASE_TSERV_PERIODO) that
   generated the entry and are empty for entries made by hand; BDLOTEIMPORTACAO the import batch
   that brought it (0 or empty when typed); BDREFPAGSERV the month (yyyymm) of its payment, shown by
   the autonomous-services report. */
CREATE TABLE KRH_BASE_TSERVTERC (
  BDCODEMP              INTEGER NOT NULL,
  BDCODTER              INTEGER NOT NULL,
  BDCODSERV             INTEGER NOT NULL,
  BDCODCENTRO           INTEGER,
  BDCODTPCC             INTEGER,
  BDCODTIPOSERV         INTEGER,
  BDDATASERV            DATE,
  BDHORASERV            TIME,
  BDDATAPAGSERV         DATE,
  BDVALORSERV           DOUBLE PRECISION,
  BDOBSSERV             VARCHAR(500),
  BDCODTIPO             INTEGER,
  BDCODCID              INTEGER,
  BDCODATVM             INTEGER,
  BDPERCISS             DM_MONEY,
  BDNRDOC               VARCHAR(30),
  BDREFSERV             INTEGER,
  BDDATABAIXA           DATE,
  BDDATACONTABILIZACAO  DATE,
  BDCODEMPPER           INTEGER,
  BDCODTERPER           INTEGER,
  BDCODSEQ              INTEGER,
  BDLOTEIMPORTACAO      INTEGER,
  BDREFPAGSERV          INTEGER,
  CONSTRAINT PK_KRH_BASE_TSERVTERC PRIMARY KEY (BDCODEMP, BDCODTER, BDCODSERV)
);

/* The entries a recurring service generated, found by its keys and service date. */
CREATE INDEX IX_KRH_BASE_TSERVTERC_PER ON KRH_BASE_TSERVTERC (BDCODEMPPER, BDCODTERPER, BDCODSEQ, BDDATASERV);
/* The entries of a period, by service date. */
CREATE INDEX IX_KRH_BASE_TSERVTERC_DATA ON KRH_BASE_TSERVTERC (BDDATASERV);

SET TERM ^ ;
/* An entry without a competence month takes the month of its service date. */
CREATE OR ALTER TRIGGER TRG_KRH_BASE_TSERVTERC_REF FOR KRH_BASE_TSERVTERC
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.BDREFSERV IS NULL AND NEW.BDDATASERV IS NOT NULL) THEN
    NEW.BDREFSERV = EXTRACT(YEAR FROM NEW.BDDATASERV) * 100 + EXTRACT(MONTH FROM NEW.BDDATASERV);
END^
SET TERM ; ^
