/* Labour claims (processos trabalhistas): the claim's code BDCODRT and its court process number. */
CREATE TABLE KRH_BASE_TRECLAMATORIA (
  BDCODRT           INTEGER NOT NULL,
  BDNUMEROPROCESSO  VARCHAR(30),
  CONSTRAINT PK_KRH_BASE_TRECLAMATORIA PRIMARY KEY (BDCODRT)
);
