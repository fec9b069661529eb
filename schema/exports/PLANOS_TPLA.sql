/* Accounts of the suite's charts of accounts: chart BDCODPLAPADRAO, account BDCODTPLA (the code
   the accounting entries of KSUC_EMPRESAS_TLAN name as debit or credit), its name and short
   name. */
CREATE TABLE PLANOS_TPLA (
  BDCODPLAPADRAO  INTEGER NOT NULL,
  BDCODTPLA       INTEGER NOT NULL,
  BDNOMCTA        VARCHAR(100),
  BDAPECTA        VARCHAR(40),
  CONSTRAINT PK_PLANOS_TPLA PRIMARY KEY (BDCODPLAPADRAO, BDCODTPLA)
);
