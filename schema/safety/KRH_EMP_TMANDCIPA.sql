/* CIPA (accident-prevention committee) mandates of an employee, numbered within the employee;
   a null end while the mandate runs. */
CREATE TABLE KRH_EMP_TMANDCIPA (
  BDCODEMP   INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDCODCIPA  INTEGER NOT NULL,
  BDINICIPA  DATE,
  BDFIMCIPA  DATE,
  CONSTRAINT PK_KRH_EMP_TMANDCIPA PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCIPA)
);
