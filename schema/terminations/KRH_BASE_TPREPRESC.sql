/* Termination and transfer reasons: BDTIPOMOV 0 a termination, 1 (or more) a transfer to another
   company. */
CREATE TABLE KRH_BASE_TPREPRESC (
  BDCODPRES   INTEGER NOT NULL,
  BDDESCPRES  VARCHAR(100),
  BDTIPOMOV   INTEGER,
  CONSTRAINT PK_KRH_BASE_TPREPRESC PRIMARY KEY (BDCODPRES)
);
