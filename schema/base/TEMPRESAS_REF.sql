/* A company's data by competence month (name, short name, accountants, the city it is
   registered in BDCODCID, BDDOCAUXILIAR, the auxiliary document of a company registered by a CEI,
   cost-centre plan BDCODCENTROS, legal nature BDCODNATJUR, main activity BDCODCNAE, and
   BDCONTABILIZASCP "TRUE"/"FALSE": its payroll is posted to the accounts of a silent partnership;
   BDCODPLANOONLINE the online chart of accounts (TPLANO_CONF_ONLINE) its payments are posted to;
   the address, BDLOGREMP the street type and BDCOMPLEMP the complement, and the phone and fax with their area codes,
   BDEMAILEMP its e-mail addresses, BDDDDCELULAREMP and BDCELULAREMP its mobile phone;
   BDEXIBEINFOCOLLAN "TRUE"/"FALSE", read on the head office's row: "TRUE" leaves the employee's
   data out of the accounting entries of its companies' payroll results; BDAPEEMP the name the
   company goes by, which listings print beside the legal name):
   a row holds from BDREFEMP until the month before the company's next row. */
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
  BDCODNATJUR  INTEGER,
  BDCODCNAE    VARCHAR(10),
  BDCONTABILIZASCP DM_BOOL,
  BDCODPLANOONLINE INTEGER,
  BDLOGREMP    VARCHAR(20),
  BDENDEMP     VARCHAR(100),
  BDNUMEMP     VARCHAR(10),
  BDBAIEMP     VARCHAR(60),
  BDCEPEMP     VARCHAR(10),
  BDDDDEMP     INTEGER,
  BDFONEEMP    VARCHAR(20),
  BDDDDFAXEMP  INTEGER,
  BDFAXEMP     VARCHAR(20),
  BDEXIBEINFOCOLLAN DM_BOOL,
  BDAPEEMP     VARCHAR(60),
  BDCOMPLEMP   VARCHAR(60),
  BDEMAILEMP   VARCHAR(200),
  BDDDDCELULAREMP INTEGER,
  BDCELULAREMP VARCHAR(20),
  CONSTRAINT PK_TEMPRESAS_REF PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's data in force at the session's competence month (USER_SESSION W_ANOMES): the
   latest row not after it, with the company's situation (BDSITEMP). Without a competence set, the
   latest row. */
CREATE VIEW VW_TEMPRESAS_REF AS
SELECT E.*, T.BDSITEMP
FROM TEMPRESAS_REF E
LEFT JOIN TEMPRESAS T ON (T.BDCODEMP = E.BDCODEMP)
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM TEMPRESAS_REF X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* The company's data in force at the session's competence month under the name the batch
   agreement selection reads: the row of VW_TEMPRESAS_REF. */
CREATE VIEW VW_TEMPRESAS_REF_ATUAL AS
SELECT R.*
FROM VW_TEMPRESAS_REF R;

/* Each company with its data in force at the session's competence month (the row of
   VW_TEMPRESAS_REF; BDREFEMP is its month, which the company's other tables by month share), the
   suite's company data and the job-function plan it uses at that month. */
CREATE VIEW VW_EMPRESAS_REF_ATUAL AS
SELECT R.*, E.BDCNPJEMP, E.BDCODMATRIZ, V.BDCODPLAFUC
FROM VW_TEMPRESAS_REF R
JOIN TEMPRESAS E ON (E.BDCODEMP = R.BDCODEMP)
LEFT OUTER JOIN VW_KRH_BASE_TEMPVINC V ON (V.BDCODEMP = R.BDCODEMP);

/* The company registration in force at the session's competence month as the payroll module
   reads it (the row of VW_TEMPRESAS_REF; BDREFEMP is its month). */
CREATE VIEW VW_KRH_TEMPRESAS_REF AS
SELECT R.*
FROM VW_TEMPRESAS_REF R;

/* Each company with its data in force at the session's competence month (the row of
   VW_TEMPRESAS_REF: name, short name, cost-centre plan BDCODCENTROS, city...), joined to the
   suite's company row for its CNPJ and head office. Lists and consultations join it by BDCODEMP
   to show a company's name as of the month being worked on. */
CREATE VIEW VW_TEMPRESAS_REF_JOIN AS
SELECT R.*, E.BDCNPJEMP, E.BDCODMATRIZ
FROM VW_TEMPRESAS_REF R
JOIN TEMPRESAS E ON (E.BDCODEMP = R.BDCODEMP);

/* The month of each company's data to read at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it; for a company registered only after it, its first row.
   Exports join TEMPRESAS_REF on BDCODEMP and BDREFEMP so that every company has a name. */
CREATE VIEW VW_TEMPRESAS_REF_MAX_MIN (BDCODEMP, BDREFEMP) AS
SELECT E.BDCODEMP,
       COALESCE(MAX(IIF(E.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '')
                                                    AS INTEGER), 999999), E.BDREFEMP, NULL)),
                MIN(E.BDREFEMP))
FROM TEMPRESAS_REF E
GROUP BY E.BDCODEMP;
