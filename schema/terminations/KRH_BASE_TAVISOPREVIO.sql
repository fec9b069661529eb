/* Notice-period types (read-only catalogue of the terminations' BDTIPOAVPREV): code and
   description. */
CREATE TABLE KRH_BASE_TAVISOPREVIO (
  BDCODAVP    INTEGER NOT NULL,
  BDDESCPAVP  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TAVISOPREVIO PRIMARY KEY (BDCODAVP)
);
