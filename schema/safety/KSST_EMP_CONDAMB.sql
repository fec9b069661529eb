/* Environmental working-condition records (PPP records) of an employee, numbered within the
   employee (BDCHAVE): the start date, the activity, the workplace kind (BDLOCALTRAB) and its
   service taker, the sector, remarks, whether the eSocial event was generated, the receipt, and
   the origin (BDORIGEM: 0 typed, 1 eSocial XML file, 2 made from a company self-declaration,
   named in BDCODAUTODECLARACAO). */
CREATE TABLE KSST_EMP_CONDAMB (
  BDCODEMP             INTEGER NOT NULL,
  BDCODCOL             INTEGER NOT NULL,
  BDCHAVE              INTEGER NOT NULL,
  BDDATAINI            DATE,
  BDDESCATI            VARCHAR(999),
  BDLOCALTRAB          INTEGER,
  BDTOMADOR            INTEGER,
  BDDESCSETOR          VARCHAR(100),
  BDOBSERVACOES        VARCHAR(999),
  BDGEROUEVT           DM_BOOL,
  BDRECIBO             VARCHAR(60),
  BDORIGEM             INTEGER,
  BDCODAUTODECLARACAO  INTEGER,
  BDIDPPPKALVO         INTEGER,
  CONSTRAINT PK_KSST_EMP_CONDAMB PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);


/* New record keys: one sequence for every employee. */
CREATE GENERATOR GEN_KSST_EMP_CONDAMB;

SET TERM ^ ;
/* The next free record key of an employee: the sequence's next value, first raised above every key
   the employee has stored; never the same twice. */
CREATE OR ALTER PROCEDURE KSST_SP_CHAVE_CONDAMB (PCODEMP INTEGER, PCODCOL INTEGER)
RETURNS (BDCHAVE INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCHAVE = GEN_ID(GEN_KSST_EMP_CONDAMB, 1);
  SELECT COALESCE(MAX(BDCHAVE), 0) FROM KSST_EMP_CONDAMB
   WHERE BDCODEMP = :PCODEMP AND BDCODCOL = :PCODCOL INTO :WMAX;
  IF (BDCHAVE <= WMAX) THEN
    BDCHAVE = GEN_ID(GEN_KSST_EMP_CONDAMB, WMAX - BDCHAVE + 1);
  SUSPEND;
END^
SET TERM ; ^
