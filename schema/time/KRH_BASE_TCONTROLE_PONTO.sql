/* Kinds of time keeping a company uses (BDCODTPPONT), with their description; the RAIS file
   reports the kind in two digits. */
CREATE TABLE KRH_BASE_TCONTROLE_PONTO (
  BDCODTPPONT  INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TCONTROLE_PONTO PRIMARY KEY (BDCODTPPONT)
);
