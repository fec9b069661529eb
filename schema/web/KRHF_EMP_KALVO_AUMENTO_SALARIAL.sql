/* Salary raises exchanged with the web HR product: the raise of an employee (raise date, effect
   date, new and previous salary, reason) with the product's key of the record (BDIDKALVO) and
   the state of the exchange (BDSTATUS). */
CREATE TABLE KRHF_EMP_KALVO_AUMENTO_SALARIAL (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDDATAHAUM        DATE NOT NULL,
  BDDATAEFEITOHAUM  DATE,
  BDSALBASEHAUM     DM_MONEY,
  BDSALBASEANTHAUM  DM_MONEY,
  BDCODMAS          INTEGER,
  BDIDKALVO         INTEGER,
  BDSTATUS          INTEGER,
  CONSTRAINT PK_KRHF_EMP_KALVO_AUMENTO_SAL PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATAHAUM)
);
