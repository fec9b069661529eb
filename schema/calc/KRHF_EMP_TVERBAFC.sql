/* Pay items of an employee's complementary payroll: per company, employee, competence month
   (BDREFFN, yyyymm) and payment date (BDDATAPAGFC) of the complement of KRHF_EMP_TFOLHACOMP, and pay
   item, the reference, the auxiliary reference, the value and the value entered by hand, the flags
   that ignore each of them ("TRUE"/"FALSE") and the pay item's origin. BDREFCOMP is the complement's
   own competence month and BDREFFC the month (yyyymm) in which it is paid. The rows go with their
   complement.
   BDTIPOVFC, BDTIPOREFVFC and BDIRVFC are the pay item's kind, reference type and income-tax
   incidence in force at the month when the row was stored (KRH_BASE_TVERBAS_REF), which the
   database writes itself (below) and the relations read, so that a stored month reads the same
   whatever the catalogue does afterwards. */
CREATE TABLE KRHF_EMP_TVERBAFC (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFFN       INTEGER NOT NULL,
  BDDATAPAGFC   DATE NOT NULL,
  BDCODVER      INTEGER NOT NULL,
  BDREFCOMP     INTEGER,
  BDREFFC       INTEGER,
  BDREFVFC      DM_MONEY,
  BDREFAUXVFC   DM_MONEY,
  BDVALVFC      DM_MONEY,
  BDVALVIFC     DM_MONEY,
  BDIGNREFVFC   DM_BOOL,
  BDIGNREFAVFC  DM_BOOL,
  BDIGNVALVFC   DM_BOOL,
  BDORVERBA     INTEGER,
  BDTIPOVFC     INTEGER,
  BDTIPOREFVFC  INTEGER,
  BDIRVFC       INTEGER,
  CONSTRAINT PK_KRHF_EMP_TVERBAFC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER),
  CONSTRAINT FK_KRHF_EMP_TVERBAFC_FOLHA FOREIGN KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
    REFERENCES KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) ON DELETE CASCADE ON UPDATE CASCADE
);

/* The rest of this file is written by tools/gen_folha_tomador.py from its description of the four
   payroll kinds: change the description and run the tool, do not edit it here. */
SET TERM ^ ;
/* A pay item of a complementary payroll stored whole (its form is its header's) takes its
   complement's row of KRHF_FORMA_FOLHA_TRAVA when it is stored or moved to another month, as a
   whole header does; a deletion or a change in place of a whole pay item leaves the takers' sums as
   they are. */
CREATE OR ALTER TRIGGER TRG_KRHF_TVERBAFC_FORMA FOR KRHF_EMP_TVERBAFC
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  /* What the catalogue says of the pay item at the month (its latest row up to the month, or its
     earliest), kept with the row: a stored month reads the same whatever the catalogue does later. */
  IF (INSERTING OR NEW.BDCODVER IS DISTINCT FROM OLD.BDCODVER OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN) THEN
  BEGIN
    NEW.BDTIPOVFC = NULL;
    NEW.BDTIPOREFVFC = NULL;
    NEW.BDIRVFC = NULL;
    SELECT FIRST 1 R.BDTIPOCODVER, R.BDTIPOREFVER, R.BDIRVER FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = NEW.BDCODVER
      ORDER BY IIF(R.BDREFVER <= NEW.BDREFFN, 0, 1), IIF(R.BDREFVER <= NEW.BDREFFN, -R.BDREFVER, R.BDREFVER)
      INTO NEW.BDTIPOVFC, NEW.BDTIPOREFVFC, NEW.BDIRVFC;
  END
  ELSE
  BEGIN
    NEW.BDTIPOVFC = OLD.BDTIPOVFC;
    NEW.BDTIPOREFVFC = OLD.BDTIPOREFVFC;
    NEW.BDIRVFC = OLD.BDIRVFC;
  END
  IF (INSERTING OR NEW.BDCODEMP IS DISTINCT FROM OLD.BDCODEMP OR NEW.BDCODCOL IS DISTINCT FROM OLD.BDCODCOL OR NEW.BDREFFN IS DISTINCT FROM OLD.BDREFFN OR NEW.BDDATAPAGFC IS DISTINCT FROM OLD.BDDATAPAGFC) THEN
    EXECUTE PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA(NEW.BDCODEMP, NEW.BDCODCOL, NEW.BDREFFN, NULL, NEW.BDDATAPAGFC, 0);
END^
SET TERM ; ^
