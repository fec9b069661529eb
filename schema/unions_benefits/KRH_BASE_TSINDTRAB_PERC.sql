/* Union percentage tables: a code, a description and the short name by which formulas and
   screens show the percentage. Their values by competence month are in
   KRH_BASE_TSINDTRAB_PERCREF, the unions that use them in KRH_BASE_TSINDTRAB_P. */
CREATE TABLE KRH_BASE_TSINDTRAB_PERC (
  BDCODSIN_P   INTEGER NOT NULL,
  BDDESCSIN_P  VARCHAR(100),
  BDAPESIN_P   VARCHAR(30),
  CONSTRAINT PK_KRH_BASE_TSINDTRAB_PERC PRIMARY KEY (BDCODSIN_P)
);
