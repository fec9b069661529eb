/* eSocial table of the reasons of an employee's stability (e.g. a union mandate, an accident at
   work). */
CREATE TABLE KRH_BASE_TMOTESTAB_ESOCIAL (
  BDCODMOTESTAB  INTEGER NOT NULL,
  BDDESCRICAO    VARCHAR(255),
  CONSTRAINT PK_KRH_BASE_TMOTESTAB_ESOCIAL PRIMARY KEY (BDCODMOTESTAB)
);
