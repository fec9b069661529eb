/* A company's data by competence month (name, short name, accountants, the city it is
   registered in, BDDOCAUXILIAR, the auxiliary document of a company registered by a CEI, and its
   cost-centre plan BDCODCENTROS): a row holds from BDREFEMP until the month before the company's
   next row. */
CREATE TABLE TEMPRESAS_REF (
  BDCODEMP     INTEGER NOT NULL,
  BDREFEMP     INTEGER NOT NULL,
  BDNOMEMP     VARCHAR(100),
  BDNOMREDUZEMP  VARCHAR(60),
  BDCODCONT    INTEGER,
  BDCODCONTRH  INTEGER,
  BDCODCID     INTEGER,
  BDDOCAUXILIAR  VARCHAR(20),
  BDCODCENTROS INTEGER,
  CONSTRAINT PK_TEMPRESAS_REF PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's data in force at the session's competence month (USER_SESSION W_ANOMES): the
   latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_TEMPRESAS_REF AS
SELECT E.*
FROM TEMPRESAS_REF E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM TEMPRESAS_REF X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* Each company with its data in force at the session's competence month (the row of
   VW_TEMPRESAS_REF; BDREFEMP is its month, which the company's other tables by month share) and
   the suite's company data. */
CREATE VIEW VW_EMPRESAS_REF_ATUAL AS
SELECT R.*, E.BDCNPJEMP, E.BDSITEMP, E.BDCODMATRIZ
FROM VW_TEMPRESAS_REF R
JOIN TEMPRESAS E ON (E.BDCODEMP = R.BDCODEMP);
