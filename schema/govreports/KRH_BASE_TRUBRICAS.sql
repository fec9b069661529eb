/* DezivovIzi rubrics (earnings and deductions, BDPROVDESC) of the government's termination system;
   a key below 101 is the system's own and may not be changed by the user; only rubrics of
   calculation type 1 (BDTIPCALC) take pay items. */
CREATE TABLE KRH_BASE_TRUBRICAS (
  BDCHAVE       INTEGER NOT NULL,
  BDCODRUBRICA  INTEGER,
  BDPROVDESC    INTEGER,
  BDDESCRICAO   VARCHAR(200),
  BDFORMULA     VARCHAR(500),
  BDTIPCALC     INTEGER,
  BDREADONLY    VARCHAR(5),
  CONSTRAINT PK_KRH_BASE_TRUBRICAS PRIMARY KEY (BDCHAVE)
);
