/* Pay items calculated in an employee's intermittent-work payroll of a competence month (BDREFFN,
   yyyymm).
   BDTIPOVFN, BDTIPOREFVFN and BDIRVFN are the pay item's kind, reference type and income-tax
   incidence in force at the month when the row was stored (KRH_BASE_TVERBAS_REF), which the
   database writes itself (below) and the relations read, so that a stored month reads the same
   whatever the catalogue does afterwards. */
CREATE TABLE KRHF_EMP_TVERBAINT (
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDREFFN      INTEGER NOT NULL,
  BDCODVER     INTEGER NOT NULL,
  BDREFVFN     DOUBLE PRECISION,
  BDVALVFN     DOUBLE PRECISION,
  BDREFAUXVFN  DOUBLE PRECISION,
  BDCODCONTTI          INTEGER,
  BDTIPOVFN    INTEGER,
  BDTIPOREFVFN INTEGER,
  BDIRVFN      INTEGER,
  CONSTRAINT PK_KRHF_EMP_TVERBAINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER)
);

/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four
   payroll kinds: change the description and run the tool, do not edit it here. */
SET TERM ^ ;
/* A pay item of the whole month is refused for a month already stored split by service taker
   (KRHF_SP_CONFERE_FORMA_FOLHA), when it is stored or moved to another month; a deletion or a
   change in place of a whole pay item leaves the takers' sums as they are, and takes no lock. */
CREATE OR ALTER TRIGGER TRG_KRHF_TVERBAINT_FORMA FOR KRHF_EMP_TVERBAINT
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  /* What the catalogue says of the pay item at the month (its latest row up to the month, or its
     earliest), kept with the row: a stored month reads the same whatever the catalogue does later. */
  IF (INSERTING OR NEW.BDCODVER IS DISTINCT FROM OLD.BDCODVER OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN) THEN
  BEGIN
    NEW.BDTIPOVFN = NULL;
    NEW.BDTIPOREFVFN = NULL;
    NEW.BDIRVFN = NULL;
    SELECT FIRST 1 R.BDTIPOCODVER, R.BDTIPOREFVER, R.BDIRVER FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = NEW.BDCODVER
      ORDER BY IIF(R.BDREFVER <= NEW.BDREFFN, 0, 1), IIF(R.BDREFVER <= NEW.BDREFFN, -R.BDREFVER, R.BDREFVER)
      INTO NEW.BDTIPOVFN, NEW.BDTIPOREFVFN, NEW.BDIRVFN;
  END
  ELSE
  BEGIN
    NEW.BDTIPOVFN = OLD.BDTIPOVFN;
    NEW.BDTIPOREFVFN = OLD.BDTIPOREFVFN;
    NEW.BDIRVFN = OLD.BDIRVFN;
  END
  IF (INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN) THEN
    /* Once the month's row of KRHF_FORMA_FOLHA_TRAVA is this transaction's and the month found whole,
       KRHF_SP_CONFERE_FORMA_FOLHA has nothing more to do for it: its later pay items do not call it. */
    IF (NOT EXISTS (SELECT 1 FROM KRHF_FORMA_FOLHA_TRAVA T WHERE T.BDCODEMP = NEW.BDCODEMP AND T.BDCODCOL = NEW.BDCODCOL AND T.BDREF = NEW.BDREFFN AND T.BDTIPO = 2 AND T.BDPAGAMENTO = 0 AND T.RDB$RECORD_VERSION = CURRENT_TRANSACTION AND T.BDFORMA = 0)) THEN
      EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(NEW.BDCODEMP, NEW.BDCODCOL, NEW.BDREFFN, 0, NULL, 1);
END^
SET TERM ; ^
