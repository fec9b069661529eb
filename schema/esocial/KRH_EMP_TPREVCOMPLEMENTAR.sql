/* Supplementary-pension deductions of a worker as an S-1210 payment event declares them, per
   company and payment competence month: revenue code, type of pension, the entity's CNPJ, the
   deducted contribution and the employer-sponsored contribution to the federal servants' fund (a
   whole number). */
CREATE TABLE KRH_EMP_TPREVCOMPLEMENTAR (
  BDEMPRESA          INTEGER NOT NULL,
  BDCPFCOLAB         VARCHAR(14) NOT NULL,
  BDREFPGTO          INTEGER NOT NULL,
  BDCODRECEITA       INTEGER NOT NULL,
  BDTPPREVCOMPL      INTEGER NOT NULL,
  BDCNPJENTIDADE     VARCHAR(18) NOT NULL,
  BDVALORDEDPC       DM_MONEY,
  BDVALORPATROCFUNP  INTEGER,
  CONSTRAINT PK_KRH_EMP_TPREVCOMPLEMENTAR PRIMARY KEY (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCODRECEITA,
    BDTPPREVCOMPL, BDCNPJENTIDADE)
);
