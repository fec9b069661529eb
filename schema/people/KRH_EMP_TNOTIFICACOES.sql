/* Disciplinary notices of an employee, numbered per employee: the kind (BDTIPONOTIF, 0 warning,
   1 suspension), date, reason and faults, and for a suspension its days, first day and the day
   of return. */
CREATE TABLE KRH_EMP_TNOTIFICACOES (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDCODNOTIF       INTEGER NOT NULL,
  BDTIPONOTIF      INTEGER,
  BDDATANOTIF      DATE,
  BDDESCNOTIF      VARCHAR(999),
  BDFALTASNOTIF    VARCHAR(999),
  BDDIASNOTIF      INTEGER,
  BDDATASUSPNOTIF  DATE,
  BDRETORNONOTIF   DATE,
  CONSTRAINT PK_KRH_EMP_TNOTIFICACOES PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODNOTIF)
);
