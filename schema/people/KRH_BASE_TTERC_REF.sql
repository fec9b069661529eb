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
