/* Civil state, education and income-tax dependants of an autonomous worker by competence month: a
   row holds from BDREFTERC until the next row of the same worker. BDESTCIVTER: 0 single, 1
   married, 2 divorced, 3 widowed, 4 judicially separated, 5 stable union, 6 other; BDGRAUINSTTER
   the education level, 1 (illiterate) to 13 (post-doctorate). */
CREATE TABLE KRH_BASE_TTERC_REF (
  BDCODTER       INTEGER NOT NULL,
  BDREFTERC      INTEGER NOT NULL,
  BDNRODEPIRTER  INTEGER,
  BDESTCIVTER    INTEGER,
  BDGRAUINSTTER  INTEGER,
  CONSTRAINT PK_KRH_BASE_TTERC_REF PRIMARY KEY (BDCODTER, BDREFTERC)
);

/* The row of each autonomous worker in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest one not after it; without a competence set, the latest. Named as the
   employee's month view names its columns: BDCODCOL is the worker (BDCODTER), BDREFCOL the month
   of the row (BDREFTERC). */
CREATE VIEW VW_KRH_BASE_TTERC_REF AS
SELECT R.BDCODTER AS BDCODCOL, R.BDREFTERC AS BDREFCOL, R.*
FROM KRH_BASE_TTERC_REF R
WHERE R.BDREFTERC = (
  SELECT MAX(X.BDREFTERC) FROM KRH_BASE_TTERC_REF X
  WHERE X.BDCODTER = R.BDCODTER
    AND X.BDREFTERC <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
