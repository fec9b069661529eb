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
   when the guide goes with the payment date. */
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
  CONSTRAINT PK_KRHF_EMP_TFOLHACOMP PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
);

/* The run's net pay: its earnings minus its deductions (the pay items' types in force at the run's
   month); informative items count nowhere. */
ALTER TABLE KRHF_EMP_TFOLHACOMP ADD BDLIQUIDO NUMERIC(18,4) COMPUTED BY ((
  SELECT COALESCE(SUM(CASE (SELECT FIRST 1 R.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = V.BDCODVER ORDER BY IIF(R.BDREFVER <= KRHF_EMP_TFOLHACOMP.BDREFFN, 0, 1), IIF(R.BDREFVER <= KRHF_EMP_TFOLHACOMP.BDREFFN, -R.BDREFVER, R.BDREFVER)) WHEN 0 THEN V.BDVALVFC WHEN 1 THEN -V.BDVALVFC ELSE 0 END), 0)
  FROM KRHF_EMP_TVERBAFC V WHERE V.BDCODEMP = KRHF_EMP_TFOLHACOMP.BDCODEMP AND V.BDCODCOL = KRHF_EMP_TFOLHACOMP.BDCODCOL AND V.BDREFFN = KRHF_EMP_TFOLHACOMP.BDREFFN AND V.BDDATAPAGFC = KRHF_EMP_TFOLHACOMP.BDDATAPAGFC));
