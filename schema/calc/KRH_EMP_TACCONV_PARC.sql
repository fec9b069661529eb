/* The installments of an agreement's differences: number, kind (BDTIPOPARCELAMENTO: 0 by
   competence, 1 by percentage), competence and payment date, and the start and end bounds of the
   installment over the complementary (BDCFNINICIO, BDCFNFIM) and normal (BDFNINICIO, BDFNFIM)
   payrolls. */
CREATE TABLE KRH_EMP_TACCONV_PARC (
  BDCODEMP            INTEGER NOT NULL,
  BDCODACCONV         INTEGER NOT NULL,
  BDPARCELA           INTEGER NOT NULL,
  BDTIPOPARCELAMENTO  INTEGER,
  BDCOMPETENCIA       INTEGER,
  BDDATAPAGAMENTO     DATE,
  BDCFNINICIO         INTEGER,
  BDCFNFIM            INTEGER,
  BDFNINICIO          INTEGER,
  BDFNFIM             INTEGER,
  CONSTRAINT PK_KRH_EMP_TACCONV_PARC PRIMARY KEY (BDCODEMP, BDCODACCONV, BDPARCELA)
);
