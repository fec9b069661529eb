/* Totals of an employee's intermittent-work payroll of a competence month (BDREFFN, yyyymm), in
   the columns of the normal payroll.
   BDBASEIRBRUTARED is the gross income-tax base after its reductions; BDCODCONTTI the intermittent
   convocation the payroll pays (KRH_EMP_TINTERMITENTE).
   BDLIQUIDO is the payroll's net pay: its earnings minus its deductions, by the kinds its pay
   items were stored with (for one stored without, the kind in force at the month); informative
   items count nowhere. The database works it out again as each transaction that writes the month
   or its pay items commits (KRHF_SP_TOM_SOMA_FECHA): a value written here by hand does not last. */
CREATE TABLE KRHF_EMP_TFOLHAINT (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDREFFN         INTEGER NOT NULL,
  BDDATAPGTOFN    DATE,
  BDBFGTSFN       DOUBLE PRECISION,
  BDBFGTS13FN     DOUBLE PRECISION,
  BDBFGTSFEFN     DOUBLE PRECISION,
  BDBINSSFN       DOUBLE PRECISION,
  BDBINSS13FN     DOUBLE PRECISION,
  BDBINSSFEFOLFN  DOUBLE PRECISION,
  BDSALBASEFN       DOUBLE PRECISION,
  BDSALBASEHE       DOUBLE PRECISION,
  BDINSSFN          DOUBLE PRECISION,
  BDINSSFEFOLFN     DOUBLE PRECISION,
  BDBIRRFFN         DOUBLE PRECISION,
  BDIRRFFN          DOUBLE PRECISION,
  BDDEPFN           DOUBLE PRECISION,
  BDINSS13FN        DOUBLE PRECISION,
  BDBASEIRBRUTARED  DOUBLE PRECISION,
  BDCODCONTTI       INTEGER,
  BDBIRRF13FN          DM_MONEY,
  BDIRRF13FN           DM_MONEY,
  BDFGTSFN             DM_MONEY,
  BDFGTS13FN           DM_MONEY,
  BDFGTSFEFN           DM_MONEY,
  BDFGTS13IND          INTEGER,
  BDFGTSFEIND          INTEGER,
  BDBINSSAPFN          DM_MONEY,
  BDINSSAPFN           DM_MONEY,
  BDBINSS13APFN        DM_MONEY,
  BDINSS13APFN         DM_MONEY,
  BDINSS13IND          INTEGER,
  BDLIQUIDO      NUMERIC(18,4),
  CONSTRAINT PK_KRHF_EMP_TFOLHAINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN)
);

/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four
   payroll kinds: change the description and run the tool, do not edit it here. */
SET TERM ^ ;
/* A whole month's totals is refused for a month already stored split by service taker
   (KRHF_SP_CONFERE_FORMA_FOLHA); every write of it (an insert, an update, a delete, both months of
   a moved row) takes the month's row of KRHF_FORMA_FOLHA_TRAVA first, so no two transactions keep
   the takers' sums of one month at once; a change in place of a month this transaction has listed
   already (under that row) looks at nothing more, its net being worked out again at commit. */
CREATE OR ALTER TRIGGER TRG_KRHF_TFOLHAINT_FORMA FOR KRHF_EMP_TFOLHAINT
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, NULL, 1);
  ELSE
  BEGIN
    IF (UPDATING) THEN
      IF (NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN) THEN
        EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(OLD.BDCODEMP, OLD.BDCODCOL, OLD.BDREFFN, NULL, NULL, 1);
    IF (INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NOT EXISTS (SELECT 1 FROM KRHF_TOM_PENDENTE P WHERE P.BDCODEMP = NEW.BDCODEMP AND P.BDCODCOL = NEW.BDCODCOL AND P.BDREF = NEW.BDREFFN AND P.BDTIPO = 2 AND P.BDPAGAMENTO = 0)) THEN
      EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(NEW.BDCODEMP, NEW.BDCODCOL, NEW.BDREFFN, IIF(INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN, 0, NULL), NULL, 1);
  END
END^
SET TERM ; ^
