/* Totals of an employee's complementary payroll of the intermittent work split by service taker
   (BDORDEM), of a competence month (BDREFTOMADOR, yyyymm) paid on BDDATAPAGFC. BDREFIRRFESOCIAL is
   the month (yyyymm) whose income tax the payment falls in.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none.
   The salary, the FGTS, INSS and IRRF bases and amounts of the row (FC: of the month, FE: of
   vacation paid inside it, 13: of 13th-salary items), as in KRHF_EMP_TFOLTOMCOMP. */
CREATE TABLE KRHF_EMP_TFOLTOMCOMPINT (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDREFTOMADOR      INTEGER NOT NULL,
  BDORDEM           INTEGER NOT NULL,
  BDREFCOMP         INTEGER,
  BDDATAPAGFC       DATE NOT NULL,
  BDREFIRRFESOCIAL  INTEGER,
  BDREFFC           INTEGER,
  BDCODACCONV       INTEGER,
  BDSALBASEFC       DOUBLE PRECISION,
  BDBINSSFC         DOUBLE PRECISION,
  BDBINSS13FC       DOUBLE PRECISION,
  BDBINSSFEFOLFC    DOUBLE PRECISION,
  BDBFGTSFC         DOUBLE PRECISION,
  BDBFGTS13FC       DOUBLE PRECISION,
  BDBFGTSFEFC       DOUBLE PRECISION,
  BDBIRRFFC         DOUBLE PRECISION,
  BDBIRRF13FC       DOUBLE PRECISION,
  BDFGTSFC          DOUBLE PRECISION,
  BDFGTS13FC        DOUBLE PRECISION,
  BDFGTSFEFC        DOUBLE PRECISION,
  BDINSSFC          DOUBLE PRECISION,
  BDINSS13FC        DOUBLE PRECISION,
  BDINSSFEFOLFC     DOUBLE PRECISION,
  BDIRRFFC          DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_EMP_TFOLTOMCOMPINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC)
);
