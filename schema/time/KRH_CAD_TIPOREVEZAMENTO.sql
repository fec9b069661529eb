/* Shift rotation types of the suite: so many days (BDTIPOREVEZAMENTO 1) or hours (any other
   value) of work (BDTRABALHA) followed by so many of rest (BDFOLGA), both whole numbers held as
   text. */
CREATE TABLE KRH_CAD_TIPOREVEZAMENTO (
  BDCODREVEZAMENTO   INTEGER NOT NULL,
  BDDESCRICAO        VARCHAR(100),
  BDTIPOREVEZAMENTO  INTEGER,
  BDTRABALHA         VARCHAR(10),
  BDFOLGA            VARCHAR(10),
  CONSTRAINT PK_KRH_CAD_TIPOREVEZAMENTO PRIMARY KEY (BDCODREVEZAMENTO)
);
