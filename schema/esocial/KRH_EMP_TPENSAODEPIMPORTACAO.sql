/* Alimony a worker paid as an S-1210 payment event declares it, per company and payment
   competence month: the revenue code of the income, the beneficiary's CPF, the income type, the
   deducted value and the kind of row (BDTIPO). */
CREATE TABLE KRH_EMP_TPENSAODEPIMPORTACAO (
  BDEMPRESA          INTEGER NOT NULL,
  BDCPFCOLAB         VARCHAR(14) NOT NULL,
  BDREFPGTO          INTEGER NOT NULL,
  BDCODRECEITA       INTEGER NOT NULL,
  BDCPFBENEFICIARIO  VARCHAR(14) NOT NULL,
  BDTIPORENDIMENTO   INTEGER NOT NULL,
  BDVALOR            DM_MONEY,
  BDTIPO             INTEGER NOT NULL,
  CONSTRAINT PK_KRH_EMP_TPENSAODEPIMPORTACAO PRIMARY KEY (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCODRECEITA,
    BDCPFBENEFICIARIO, BDTIPORENDIMENTO, BDTIPO)
);
