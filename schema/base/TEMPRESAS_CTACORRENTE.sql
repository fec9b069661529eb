/* A company's current accounts at its banks, the accounts salaries and bank files are paid from
   (BDCHAVE numbers the accounts of one company). Bank TBANCOS and branch TBANCOS_AG with the bank;
   BDCTACORRENTE the account number as the bank writes it and BDDIGCTACORRENTE its check digit;
   BDTIPOCTACORRENTE 0 current account, 1 savings account. What the bank gave the company for this
   account: BDCONVENIO the agreement (covenant) code, BDNOMECONVENIO its name, BDEDO the EDO
   identification, BDCODHPAG the code of the electronic-payslip service, BDCODEMPBANCO the
   company's own code at the bank, BDRAZAO the ledger code (razão) in front of a short account
   number. BDDOCAUXILIAR: the document the bank knows the company by when it is not the CNPJ. */
CREATE TABLE TEMPRESAS_CTACORRENTE (
  BDCODEMP           INTEGER NOT NULL,
  BDCHAVE            INTEGER NOT NULL,
  BDDESCCTA          VARCHAR(60),
  BDCODBAN           INTEGER,
  BDCODAG            INTEGER,
  BDCTACORRENTE      VARCHAR(20),
  BDDIGCTACORRENTE   VARCHAR(2),
  BDTIPOCTACORRENTE  INTEGER DEFAULT 0,
  BDCONVENIO         VARCHAR(30),
  BDNOMECONVENIO     VARCHAR(60),
  BDEDO              VARCHAR(20),
  BDCODHPAG          VARCHAR(20),
  BDCODEMPBANCO      VARCHAR(20),
  BDRAZAO            VARCHAR(10),
  BDDOCAUXILIAR      VARCHAR(20),
  CONSTRAINT PK_TEMPRESAS_CTACORRENTE PRIMARY KEY (BDCODEMP, BDCHAVE)
);
