/* Totals of an employee's complementary payroll of a competence month (BDREFFN and BDREFCOMP,
   yyyymm) paid on BDDATAPAGFC; BDREFVINCFN is the competence of the normal payroll it is linked to
   (0 or null: none).
   BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the payment falls in, as eSocial reports it.
   BDINSSFC, BDINSS13FC: the INSS withheld by the complement, on pay and on the 13th salary.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none.
   The FGTS, INSS and IRRF amounts and bases of the complement (FC: of the month, FE: of vacation paid
   inside it, 13: of 13th-salary items) and its RAIS base, read by the annual record card.
   BDCODTIPOFC: the kind of complement (the reason it pays differences); BDDATAGRRF: the payment
   date of the FGTS termination guide (GRRF) of a complement paid to a terminated employee, empty
   when the guide goes with the payment date.
   BDLIQUIDO is the run's net pay: its earnings minus its deductions, by the kinds its pay items
   were stored with (for one stored without, the kind in force at the month); informative items
   count nowhere. The database works it out again as each transaction that writes the month or
   its pay items commits (KRHF_SP_TOM_SOMA_FECHA): a value written here by hand does not last. */
CREATE TABLE KRHF_EMP_TFOLHACOMP (
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDREFFN      INTEGER NOT NULL,
  BDREFCOMP    INTEGER,
  BDREFVINCFN  INTEGER,
  BDDATAPAGFC  DATE NOT NULL,
  BDBFGTSFC    DOUBLE PRECISION,
  BDBFGTS13FC  DOUBLE PRECISION,
  BDBINSSFC    DOUBLE PRECISION,
  BDBINSS13FC  DOUBLE PRECISION,
  BDREFIRRFESOCIAL  INTEGER,
  BDSALBASEFC       DOUBLE PRECISION,
  BDSALBASEHE       DOUBLE PRECISION,
  BDINSSFC          DOUBLE PRECISION,
  BDINSS13FC        DOUBLE PRECISION,
  BDREFFC           INTEGER,
  BDCODACCONV       INTEGER,
  BDFGTSFC           DOUBLE PRECISION,
  BDFGTSFEFC         DOUBLE PRECISION,
  BDFGTS13FC         DOUBLE PRECISION,
  BDBFGTSFEFC        DOUBLE PRECISION,
  BDINSSFEFOLFC      DOUBLE PRECISION,
  BDBINSSFEFOLFC     DOUBLE PRECISION,
  BDIRRFFC           DOUBLE PRECISION,
  BDIRRF13FC         DOUBLE PRECISION,
  BDIRRFFEFC         DOUBLE PRECISION,
  BDBIRRFFC          DOUBLE PRECISION,
  BDBIRRFFEFC        DOUBLE PRECISION,
  BDBIRRF13FC        DOUBLE PRECISION,
  BDBRAISFC          DOUBLE PRECISION,
  BDFGTS13IND          INTEGER,
  BDFGTSFEIND          INTEGER,
  BDBINSSAPFC          DM_MONEY,
  BDINSSAPFC           DM_MONEY,
  BDBINSS13APFC        DM_MONEY,
  BDINSS13APFC         DM_MONEY,
  BDBIRCOMOUTRASBASES  DM_MONEY,
  BDINSS13IND          INTEGER,
  BDCODTIPOFC        INTEGER,
  BDDATAGRRF         DATE,
  BDLIQUIDO   NUMERIC(18,4),
  CONSTRAINT PK_KRHF_EMP_TFOLHACOMP PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
);

/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four
   payroll kinds: change the description and run the tool, do not edit it here. */
SET TERM ^ ;
/* A whole complement's totals is refused for a complement already stored split by service taker
   (KRHF_SP_CONFERE_FORMA_FOLHA); every write of it (an insert, an update, a delete, both months of
   a moved row) takes the month's row of KRHF_FORMA_FOLHA_TRAVA first, so no two transactions keep
   the takers' sums of one month at once; a change in place of a month this transaction has listed
   already (under that row) looks at nothing more, its net being worked out again at commit. */
CREATE OR ALTER TRIGGER TRG_KRHF_TFOLHACOMP_FORMA FOR KRHF_EMP_TFOLHACOMP
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, OLD.BDDATAPAGFC, 0);
  ELSE
  BEGIN
    IF (UPDATING) THEN
      IF (NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC) THEN
        EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, OLD.BDDATAPAGFC, 0);
    IF (INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC OR NOT EXISTS (SELECT 1 FROM KRHF_TOM_PENDENTE P WHERE P.BDCODEMP = NEW.BDCODEMP AND P.BDCODCOL = NEW.BDCODCOL AND P.BDREF = NEW.BDREFFN AND P.BDTIPO = 1 AND P.BDDATAPAGFC = NEW.BDDATAPAGFC)) THEN
      EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(NEW.BDCODEMP, NEW.BDCODCOL, NEW.BDREFFN, IIF(INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC, 0, NULL), NEW.BDDATAPAGFC, 0);
  END
END^
SET TERM ; ^
