/* Totals of an employee's complementary payroll of the intermittent work of a competence month
   (BDREFFN, yyyymm) paid on BDDATAPAGFC. BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the
   payment falls in.
   BDREFFC is the competence month (yyyymm) of the complementary calculation that paid the row;
   BDCODACCONV the agreement (KRH_EMP_TACCONV) whose differences it pays, empty when none. */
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
  CONSTRAINT PK_KRHF_EMP_TFOLHACOMPINT PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC)
);
