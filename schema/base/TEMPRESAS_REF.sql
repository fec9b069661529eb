/* A company's registration by reference month: a row holds from BDREFEMP (yyyymm) until the
   company's next row. The company tables kept by month (payroll parameters included) take the
   same reference months. */
CREATE TABLE TEMPRESAS_REF (
  BDCODEMP        INTEGER NOT NULL,
  BDREFEMP        INTEGER NOT NULL,
  BDNOMEMP        VARCHAR(100),
  BDCODCID        INTEGER,
  BDCODCENTROS    INTEGER,
  BDDOCAUXILIAR   VARCHAR(20),
  CONSTRAINT PK_TEMPRESAS_REF PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* The registration row of each company in force at the session's competence month
   (USER_SESSION W_ANOMES, yyyymm): the latest row not after it. Without a competence set, the
   latest row. */
CREATE VIEW VW_TEMPRESAS_REF AS
SELECT R.*
FROM TEMPRESAS_REF R
WHERE R.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM TEMPRESAS_REF X
  WHERE X.BDCODEMP = R.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* Each company with its registration in force at the session's competence month (the row of
   VW_TEMPRESAS_REF; BDREFEMP is its reference month) and the suite's company data. */
CREATE VIEW VW_EMPRESAS_REF_ATUAL AS
SELECT R.BDCODEMP, R.BDREFEMP, R.BDNOMEMP, R.BDCODCID, R.BDCODCENTROS, R.BDDOCAUXILIAR,
       E.BDCNPJEMP, E.BDSITEMP, E.BDCODMATRIZ
FROM VW_TEMPRESAS_REF R
JOIN TEMPRESAS E ON (E.BDCODEMP = R.BDCODEMP);
