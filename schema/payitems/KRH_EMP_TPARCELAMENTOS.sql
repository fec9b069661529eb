/* Installment deductions of an employee: the pay item, the first competence month (BDREFINIPAR,
   yyyymm), the number of installments and the installment value. BDECONSIGNADO "TRUE": a worker
   credit of the government's payroll-loan service (its bank there, BDCODBANECONSIGNADO and
   BDDESCBANCOECONSIGNADO, when the deduction names no bank of TBANCOS). */
CREATE TABLE KRH_EMP_TPARCELAMENTOS (
  BDCODEMP                INTEGER NOT NULL,
  BDCODCOL                INTEGER NOT NULL,
  BDCODPARC               INTEGER NOT NULL,
  BDCODVER                INTEGER,
  BDQTDMESESPAR           INTEGER,
  BDPROVDESCPAR           INTEGER,
  BDVALORPARC             DOUBLE PRECISION,
  BDREFINIPAR             INTEGER,
  BDDESCPAR               VARCHAR(100),
  BDCONTRATOPAR           VARCHAR(40),
  BDEMPRCONSCOMGARFGTS    DM_BOOL,
  BDECONSIGNADO           DM_BOOL,
  BDCODBAN                INTEGER,
  BDORIGEM                INTEGER,
  BDMATRICULAINSTCONS     VARCHAR(40),
  BDCODBANECONSIGNADO     INTEGER,
  BDDESCBANCOECONSIGNADO  VARCHAR(100),
  BDORIGEMTRANSF          INTEGER,
  CONSTRAINT PK_KRH_EMP_TPARCELAMENTOS PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODPARC)
);
