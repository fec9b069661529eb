/* Installments of worker credit loans imported from the government's payroll-loan service: one
   row per company, employee, contract and competence month (BDREF, yyyymm), with the start of the
   loan and its total number of installments. */
CREATE TABLE KRH_IMP_ECONSIGNADO (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDCONTRATOPAR  VARCHAR(40) NOT NULL,
  BDREF          INTEGER NOT NULL,
  BDDATAINI      DATE,
  BDTOTALPAR     INTEGER,
  CONSTRAINT PK_KRH_IMP_ECONSIGNADO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDREF)
);
