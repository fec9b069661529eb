/* Internship of an employee contract: the educational institution and the integration agent, the
   nature, level and area, the stipend and the accident insurance policy, the expected end, the
   coordinator and the supervisor (an employee of the company, BDCODCOLSUP, or one of its
   partners, BDCODSOCSUP). BDIDKALVO: key of the record in the web product; 0 when not sent. */
CREATE TABLE KRH_EMP_TCOLCON_ESTAGIO (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCODEST        INTEGER NOT NULL,
  BDDATAEST       DATE,
  BDNATEST        INTEGER,
  BDNIVELEST      INTEGER,
  BDAREATUEST     VARCHAR(100),
  BDAPOLICEEST    VARCHAR(30),
  BDVLRBOLSAEST   DM_MONEY,
  BDDIASEST       INTEGER,
  BDDATATERMEST   DATE,
  BDCPFCOORDEST   VARCHAR(14),
  BDNOMCOORDEST   VARCHAR(100),
  BDCODAGENTEEST  INTEGER,
  BDCODINSTEST    INTEGER,
  BDIDKALVO       INTEGER,
  BDCODCOLSUP     INTEGER,
  BDCODSOCSUP     INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_ESTAGIO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODEST)
);

/* The internship of each contract in force at the session's competence month (USER_SESSION
   W_ANOMES): among those begun by the end of that month (all of them without a competence set),
   the one that started last, the highest code among those of the same start; with its teaching
   institution and integration agent. */
CREATE VIEW VW_KRH_EMP_TCOLCON_ESTAG_ATUAL AS
SELECT E.*
FROM KRH_EMP_TCOLCON_ESTAGIO E
WHERE E.BDCODEST = (
  SELECT FIRST 1 X.BDCODEST FROM KRH_EMP_TCOLCON_ESTAGIO X
  WHERE X.BDCODEMP = E.BDCODEMP AND X.BDCODCOL = E.BDCODCOL
    AND (X.BDDATAEST IS NULL OR EXTRACT(YEAR FROM X.BDDATAEST) * 100 + EXTRACT(MONTH FROM X.BDDATAEST) <=
        COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999))
  ORDER BY X.BDDATAEST DESC NULLS LAST, X.BDCODEST DESC);
