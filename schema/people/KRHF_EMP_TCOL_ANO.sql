/* Yearly payroll data of an employee: one row per calendar year (BDANOFUNC) with the number of
   dependents declared for the year's income-tax statement and the payroll-side yearly income-tax
   values: private pension, alimony with its beneficiary's name and CPF, exempt retirement income
   (of the 13th salary too), daily allowances, exempt interest, accident pensions, profits, amounts
   paid to the owner, other exempt income with its description and other income of exclusive
   taxation. BDCONTRCOL is the contract's contributor indicator (0 for an employee). */
CREATE TABLE KRHF_EMP_TCOL_ANO (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDANOFUNC           INTEGER NOT NULL,
  BDCONTRCOL          INTEGER DEFAULT 0,
  BDQTDDEPIR          INTEGER,
  BDPREVPRIVFANO      DOUBLE PRECISION,
  BDPENALIMFANO       DOUBLE PRECISION,
  BDBENEFPENFANO      VARCHAR(100),
  BDCPFBENEFPENFANO   VARCHAR(14),
  BDPROVAPOFANO       DOUBLE PRECISION,
  BDPROVAPO13FANO     DOUBLE PRECISION,
  BDDIARIASANO        DOUBLE PRECISION,
  BDJUROSISENTOSFANO  DOUBLE PRECISION,
  BDACIDSERVANO       DOUBLE PRECISION,
  BDLUCRODIVANO       DOUBLE PRECISION,
  BDVALPAGTITANO      DOUBLE PRECISION,
  BDDESCOUTANO        VARCHAR(100),
  BDVALOUTANO         DOUBLE PRECISION,
  BDOUT13FANO         DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_EMP_TCOL_ANO PRIMARY KEY (BDCODEMP, BDCODCOL, BDANOFUNC)
);
