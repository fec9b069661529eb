/* RAIS movement codes of terminations and transfers (30: transfer with onus for the transferring
   employer). */
CREATE TABLE KRH_BASE_TMOTRAIS (
  BDCODMRAIS   INTEGER NOT NULL,
  BDDESCMRAIS  VARCHAR(200),
  CONSTRAINT PK_KRH_BASE_TMOTRAIS PRIMARY KEY (BDCODMRAIS)
);
