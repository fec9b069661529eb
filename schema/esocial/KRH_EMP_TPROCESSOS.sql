/* A company's administrative and judicial processes as the eSocial table of processes reports
   them (BDCODPROCESSO numbered per company). BDTIPOPROCESSO: the kind of process (1
   administrative, 2 judicial; 3 to 6 the kinds that suspend a contribution on pay items, which the
   rubric table lists beside them); BDNIVELPROCESSO: 1 judicial, 0 administrative; BDNUMPROCESSO:
   the process number. The decision: BDCODINDDEC its indicator, BDDATADEC its date, BDDEPMONTANTE
   "S"/"N" the full amount deposited. The court: its city BDCODCID, BDIDVARA the court's
   identification; BDCODAUTORIA 1 the company itself is the plaintiff, 2 another entity. */
CREATE TABLE KRH_EMP_TPROCESSOS (
  BDCODEMP         INTEGER NOT NULL,
  BDCODPROCESSO    INTEGER NOT NULL,
  BDTIPOPROCESSO   INTEGER,
  BDNIVELPROCESSO  INTEGER,
  BDNUMPROCESSO    VARCHAR(21),
  BDCODINDDEC      INTEGER,
  BDDATADEC        DATE,
  BDDEPMONTANTE    VARCHAR(1),
  BDCODCID         INTEGER,
  BDIDVARA         INTEGER,
  BDCODAUTORIA     INTEGER,
  CONSTRAINT PK_KRH_EMP_TPROCESSOS PRIMARY KEY (BDCODEMP, BDCODPROCESSO)
);
