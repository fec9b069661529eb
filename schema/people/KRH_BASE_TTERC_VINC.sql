/* Link data of an autonomous worker by competence month, read by the calculation: income-tax
   percentage and flag, INSS agreement, occupation (CBO and its union variant), worker class (none
   means an incomplete registration) and workers' union. A row holds from BDREFTERC until the next
   row of the same worker. */
CREATE TABLE KRH_BASE_TTERC_VINC (
  BDCODTER          INTEGER NOT NULL,
  BDREFTERC         INTEGER NOT NULL,
  BDPERCIRTERC      DM_MONEY,
  BDPIRTERC         DM_BOOL,
  BDACORDOINSSTERC  DM_BOOL,
  BDCODCBO          INTEGER,
  BDCODCBOTSIN      INTEGER,
  BDCODCLA          INTEGER,
  BDCODSINTRAB      INTEGER,
  CONSTRAINT PK_KRH_BASE_TTERC_VINC PRIMARY KEY (BDCODTER, BDREFTERC)
);

/* Each autonomous worker's link row in force at the session's competence month (USER_SESSION
   W_ANOMES, yyyymm; without one, the latest row), under the names of the employee views: the worker
   as BDCODCOL and the row's month as BDREFCOL, so that queries over employees and autonomous
   workers join both alike. The worker's own names stay beside them. */
CREATE VIEW VW_KRH_BASE_TTERC_VINC AS
SELECT V.BDCODTER BDCODCOL, V.BDREFTERC BDREFCOL, V.BDCODTER, V.BDREFTERC, V.BDPERCIRTERC,
       V.BDPIRTERC, V.BDACORDOINSSTERC, V.BDCODCBO, V.BDCODCBOTSIN, V.BDCODCLA, V.BDCODSINTRAB
FROM KRH_BASE_TTERC_VINC V
WHERE V.BDREFTERC = (
  SELECT MAX(X.BDREFTERC) FROM KRH_BASE_TTERC_VINC X
  WHERE X.BDCODTER = V.BDCODTER
    AND X.BDREFTERC <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
