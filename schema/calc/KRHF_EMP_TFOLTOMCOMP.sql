/* Totals of an employee's complementary payroll split by service taker (BDORDEM, the order of the
   allocation row), of a competence month (BDREFTOMADOR and BDREFCOMP, yyyymm) paid on BDDATAPAGFC;
   BDREFVINCFN as in KRHF_EMP_TFOLHACOMP. 
   BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the payment falls in.
   BDINSSFC, BDINSS13FC: the INSS withheld by the complement, on pay and on the 13th salary.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none.
   BDCODTIPOFC: the kind of complement (3: a complement tied to the normal payroll BDREFVINCFN).
   The FGTS, INSS and IRRF amounts and bases of the complement (FC: of the month, FE: of vacation paid
   inside it, 13: of 13th-salary items) and its RAIS base, read by the annual record card. */
CREATE TABLE KRHF_EMP_TFOLTOMCOMP (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFTOMADOR  INTEGER NOT NULL,
  BDORDEM       INTEGER NOT NULL,
  BDREFCOMP     INTEGER,
  BDREFVINCFN   INTEGER,
  BDDATAPAGFC   DATE NOT NULL,
  BDBFGTSFC     DOUBLE PRECISION,
  BDBFGTS13FC   DOUBLE PRECISION,
  BDBINSSFC     DOUBLE PRECISION,
  BDBINSS13FC   DOUBLE PRECISION,
  BDREFIRRFESOCIAL  INTEGER,
  BDSALBASEFC       DOUBLE PRECISION,
  BDSALBASEHE       DOUBLE PRECISION,
  BDINSSFC          DOUBLE PRECISION,
  BDINSS13FC        DOUBLE PRECISION,
  BDREFFC           INTEGER,
  BDCODACCONV       INTEGER,
  BDCODTIPOFC       INTEGER,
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
  CONSTRAINT PK_KRHF_EMP_TFOLTOMCOMP PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC)
);
