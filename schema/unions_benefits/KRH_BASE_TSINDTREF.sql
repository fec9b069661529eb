/* A union's settings from a competence month (BDREFST, yyyymm) on: floor and guaranteed minimum
   wages, the collective agreement's base date (DDMM, 105 is 1 May) and the stability days that end
   the day before it, the night window (BDINIHORANOTST to BDFIMHORANOTST, times of day held as
   date-times), the pay items of holiday work and of the termination fine, the averages plan, the
   one-third vacation percentage, and the months and kinds of the union contribution and the
   assistance fee (BDTIPODESCCONTRST, BDTIPODESCTXASST: 0 the month itself, 1 the month after). */
CREATE TABLE KRH_BASE_TSINDTREF (
  BDCODSINTRAB           INTEGER NOT NULL,
  BDREFST                INTEGER NOT NULL,
  BDSALMINGAR            DM_MONEY,
  BDCODIND               INTEGER,
  BDVERFERIST            INTEGER,
  BDVERMULRESST          INTEGER,
  BDCODPMS               INTEGER,
  BDPERABFERST           DM_MONEY,
  BDDATBASEST            INTEGER,
  BDESTABST              INTEGER,
  BDPERCNOTST            DM_MONEY,
  BDPISOSAL              DM_MONEY,
  BDQTDDIASANTPAG        INTEGER,
  BDMESCSST              INTEGER,
  BDMESRESCMEDIASST      DM_BOOL,
  BDFERRESCST            INTEGER,
  BDFIMHORANOTST         TIMESTAMP,
  BDINATIVO              DM_BOOL,
  BDINIHORANOTST         TIMESTAMP,
  BDLIMINARAVPREVST      INTEGER,
  BDLIMITE13ST           INTEGER,
  BDFERDOBST             INTEGER,
  BDTIPODESCCONTRST      INTEGER,
  BDTIPOMESRESCMEDIASST  INTEGER,
  BDBASEADICST           DM_MONEY,
  BDMEDFERST             INTEGER,
  BDMESTXASST            INTEGER,
  BDTIPODESCTXASST       INTEGER,
  CONSTRAINT PK_KRH_BASE_TSINDTREF PRIMARY KEY (BDCODSINTRAB, BDREFST)
);

/* Each union's settings in force at the session's competence month (USER_SESSION W_ANOMES): the
   latest row not after it, with the union's registry columns beside them. Without a competence
   set, the latest row. */
CREATE VIEW VW_KRH_BASE_TSINDTREF AS
SELECT R.*, S.BDDESCSINTRAB, S.BDAPESINTRAB, S.BDCNPJSINTRAB, S.BDENTSINTRAB, S.BDCODCID
FROM KRH_BASE_TSINDTREF R
JOIN KRH_BASE_TSINDTRAB S ON (S.BDCODSINTRAB = R.BDCODSINTRAB)
WHERE R.BDREFST = (
  SELECT MAX(X.BDREFST) FROM KRH_BASE_TSINDTREF X
  WHERE X.BDCODSINTRAB = R.BDCODSINTRAB
    AND X.BDREFST <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
