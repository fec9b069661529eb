/* Screens blocked on the web product Kalvo for a company and competence month (BDREFERENCIA,
   yyyymm): BDTIPO is the screen, sent as telaId with the month as data. */
CREATE TABLE KRH_KALVO_TBLOQUEIO (
  BDCODEMP      INTEGER NOT NULL,
  BDREFERENCIA  INTEGER NOT NULL,
  BDTIPO        INTEGER NOT NULL,
  CONSTRAINT PK_KRH_KALVO_TBLOQUEIO PRIMARY KEY (BDCODEMP, BDREFERENCIA, BDTIPO)
);
