/* The suite's holiday register: national holidays, and holidays of a state, a city or a union when
   those columns are set. BDFERIBANC "TRUE" marks a bank holiday. */
CREATE TABLE TFERIADOS (
  BDCODFER      INTEGER NOT NULL,
  BDDATAFER     DATE NOT NULL,
  BDDESCFERI    VARCHAR(100),
  BDCODSINTRAB  INTEGER,
  BDCODCID      INTEGER,
  BDCODUF       INTEGER,
  BDFERIBANC    DM_BOOL,
  CONSTRAINT PK_TFERIADOS PRIMARY KEY (BDCODFER)
);
