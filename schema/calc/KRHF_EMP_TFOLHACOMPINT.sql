/* Totals of an employee's complementary payroll of the intermittent work of a competence month
   (BDREFFN, yyyymm) paid on BDDATAPAGFC. BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the
   payment falls in.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none.
   BDLIQUIDO is the run's net pay: its earnings minus its deductions, by the kinds its pay items
   were stored with (for one stored without, the kind in force at the month); informative items
   count nowhere. The database works it out again as each transaction that writes the month or
   its pay items commits (KRHF_SP_TOM_SOMA_FECHA): a value written here by hand does not last. */
CREATE TABLE KRHF_EMP_TFOLHACOMPINT (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDREFFN           INTEGER NOT NULL,
  BDREFCOMP         INTEGER,
  BDDATAPAGFC       DATE NOT NULL,
  BDREFIRRFESOCIAL  INTEGER,
  BDREFFC           INTEGER,
  BDCODACCONV       INTEGER,
  BDBIRRFFC            DM_MONEY,
  BDIRRFFC             DM_MONEY,
  BDBIRRF13FC          DM_MONEY,
  BDIRRF13FC           DM_MONEY,
  BDBFGTSFC            DM_MONEY,
  BDFGTSFC             DM_MONEY,
  BDBFGTS13FC          DM_MONEY,
  BDFGTS13FC           DM_MONEY,
  BDBFGTSFEFC          DM_MONEY,
  BDFGTSFEFC           DM_MONEY,
  BDFGTS13IND          INTEGER,
  BDFGTSFEIND          INTEGER,
  BDBINSSFC            DM_MONEY,
  BDINSSFC             DM_MONEY,
  BDBINSS13FC          DM_MONEY,
  BDINSS13FC           DM_MONEY,
  BDBINSSFEFOLFC       DM_MONEY,
  BDINSSFEFOLFC        DM_MONEY,
  BDBINSSAPFC          DM_MONEY,
  BDINSSAPFC           DM_MONEY,
  BDBINSS13APFC        DM_MONEY,
  BDINSS13APFC         DM_MONEY,
  BDSALBASEFC          DM_MONEY,
  BDCODCONTTI          INTEGER,
  BDCODTIPOFC          INTEGER,
  BDLIQUIDO        NUMERIC(18,4),
  CONSTRAINT PK_KRHF_EMP_TFOLHACOMPINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
);

/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four
   payroll kinds: change the description and run the tool, do not edit it here. */
SET TERM ^ ;
/* A whole complement's totals is refused for a complement already stored split by service taker
   (KRHF_SP_CONFERE_FORMA_FOLHA); every write of it (an insert, an update, a delete, both months of
   a moved row) takes the month's row of KRHF_FORMA_FOLHA_TRAVA first, so no two transactions keep
   the takers' sums of one month at once; a change in place of a month this transaction has listed
   already (under that row) looks at nothing more, its net being worked out again at commit. */
CREATE OR ALTER TRIGGER TRG_KRHF_TFOLHACOMPINT_FORMA FOR KRHF_EMP_TFOLHACOMPINT
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, OLD.BDDATAPAGFC, 1);
  ELSE
  BEGIN
    IF (UPDATING) THEN
      IF (NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC) THEN
        EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, OLD.BDDATAPAGFC, 1);
    IF (INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC OR NOT EXISTS (SELECT 1 FROM KRHF_TOM_PENDENTE P WHERE P.BDCODEMP = NEW.BDCODEMP AND P.BDCODCOL = NEW.BDCODCOL AND P.BDREF = NEW.BDREFFN AND P.BDTIPO = 3 AND P.BDDATAPAGFC = NEW.BDDATAPAGFC)) THEN
      EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(NEW.BDCODEMP, NEW.BDCODCOL, NEW.BDREFFN, IIF(INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC, 0, NULL), NEW.BDDATAPAGFC, 1);
  END
END^
SET TERM ; ^
