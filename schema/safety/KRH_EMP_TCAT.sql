/* Work-accident reports (CAT) of an employee, numbered within the employee (BDCHAVE): the
   competence month, the CAT number (an imported report holds its eSocial receipt), the kind
   (BDTIPOCAT: 0 first report, 1 reopening, 2 death communication) and the earlier report it
   follows (BDCATORIGEM), the accident's date, time and hours worked before it, the issuer and
   initiative, the generating situation and accident codes (TCAT_SITGERACTRAB, TCAT_ACIDTRAB), the
   public authority, the attending physician, the dependant concerned, the place of the accident
   and its address, the free texts, where the row came from (BDORIGEM: 0 typed, 1 eSocial XML
   file), the eSocial receipts, the exclusion mark and the web product's identifiers. Flags hold
   "TRUE" or "FALSE". */
CREATE TABLE KRH_EMP_TCAT (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDCHAVE               INTEGER NOT NULL,
  BDREFCAT              INTEGER,
  BDNRCAT               VARCHAR(60),
  BDTIPOCAT             INTEGER,
  BDCATORIGEM           INTEGER,
  BDDATAACIDENTE        DATE,
  BDHORAACIDENTE        TIME,
  BDHRSTRABANTESACID    TIME,
  BDDATAEMISSAO         DATE,
  BDDATAULTIMODIA       DATE,
  BDTIPOAFAST           INTEGER,
  BDAFASTAMENTO         DM_BOOL,
  BDHOUVEOBITO          DM_BOOL,
  BDDATAOBITO           DATE,
  BDREGPOLICIAL         DM_BOOL,
  BDEMITENTE            INTEGER,
  BDINICIATIVA          INTEGER,
  BDCODSITGER           INTEGER,
  BDCODACIDTRAB         INTEGER,
  BDCODAUTPUB           INTEGER,
  BDMEDASSI             INTEGER,
  BDDPNCOL              INTEGER,
  BDREMUNMENSAL         INTEGER,
  BDAREAACIDENTE        INTEGER,
  BDLOCALACIDENTE       INTEGER,
  BDESPLOCALACIDENTE    VARCHAR(255),
  BDLOGRADLOCACID       VARCHAR(60),
  BDENDLOCACID          VARCHAR(100),
  BDNUMLOCACID          INTEGER,
  BDCOMPLCAT            VARCHAR(60),
  BDBAICAT              VARCHAR(60),
  BDCEPCAT              VARCHAR(10),
  BDCODCID              INTEGER,
  BDCODPOST             VARCHAR(12),
  BDOBJETOCAUSADORACID  VARCHAR(255),
  BDPARTESATINGIDAS     VARCHAR(255),
  BDDESCACIDENTE        VARCHAR(999),
  BDORIGEM              INTEGER,
  BDGEROUEVT            DM_BOOL,
  BDRECIBOESOC          VARCHAR(60),
  BDRECIBORETEXC        VARCHAR(60),
  BDEXCLUIDO            DM_BOOL,
  BDIDKALVO             INTEGER,
  BDIDCATKALVO          INTEGER,
  CONSTRAINT PK_KRH_EMP_TCAT PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);

CREATE INDEX IDX_KRH_EMP_TCAT_REF ON KRH_EMP_TCAT (BDREFCAT);

/* New report numbers: one sequence for every employee. */
CREATE GENERATOR GEN_KRH_EMP_TCAT;

SET TERM ^ ;
/* The next free report number of an employee: the sequence's next value, first raised above every
   number the employee has stored; never the same twice. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_CAT (PCODEMP INTEGER, PCODCOL INTEGER)
RETURNS (BDCHAVE INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCHAVE = GEN_ID(GEN_KRH_EMP_TCAT, 1);
  SELECT COALESCE(MAX(BDCHAVE), 0) FROM KRH_EMP_TCAT
   WHERE BDCODEMP = :PCODEMP AND BDCODCOL = :PCODCOL INTO :WMAX;
  IF (BDCHAVE <= WMAX) THEN
    BDCHAVE = GEN_ID(GEN_KRH_EMP_TCAT, WMAX - BDCHAVE + 1);
  SUSPEND;
END^
SET TERM ; ^
