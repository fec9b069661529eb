/* Installments of worker credit loans imported from the government's payroll-loan service: one
   row per company, employee, contract and competence month of the import (BDREF, yyyymm): the
   order, the payments made (BDQTDPAG), the loan's start and end, the first and last discount
   months (BDREFINI, BDREFFIM, yyyymm), the number and amount of the installments, the loan and
   released amounts, the bookkeeping entries (BDQTDESC), the lender (BDCODBAN, BDNOMBAN), the
   worker's category and the establishment (its company code). */
CREATE TABLE KRH_IMP_ECONSIGNADO (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDCONTRATOPAR  VARCHAR(40) NOT NULL,
  BDORDEM        INTEGER,
  BDQTDPAG       INTEGER,
  BDDATAINI      DATE,
  BDDATAFIM      DATE,
  BDREFINI       INTEGER,
  BDREFFIM       INTEGER,
  BDTOTALPAR     INTEGER,
  BDVALORPAR     DM_MONEY,
  BDVALOREMP     DM_MONEY,
  BDVALORLIB     DM_MONEY,
  BDQTDESC       INTEGER,
  BDCODBAN       INTEGER,
  BDNOMBAN       VARCHAR(200),
  BDREF          INTEGER NOT NULL,
  BDCODCATEG     INTEGER,
  BDNOMCATEG     VARCHAR(200),
  BDCODESTAB     INTEGER,
  CONSTRAINT PK_KRH_IMP_ECONSIGNADO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDREF)
);
