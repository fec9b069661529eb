/* Yearly income-tax values of an employee (BDANOFUNC, four-digit year) that the payroll does not
   produce by itself, for the income statement and the DIRF: revenue code, taxable income, official
   and private pension, alimony, tax withheld, exempt retirement income (of the 13th salary too),
   daily allowances, accident pensions, profits, amounts paid to the owner, termination
   indemnities, exempt interest, other exempt income with its description, the 13th salary and
   other income of exclusive taxation and two free texts of the statement. */
CREATE TABLE KRH_EMP_TCOLCON_ANO (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDANOFUNC           INTEGER NOT NULL,
  BDCODREC            INTEGER,
  BDRENDTRIBANO       DOUBLE PRECISION,
  BDPREVOFICIALFANO   DOUBLE PRECISION,
  BDPREVPRIVFANO      DOUBLE PRECISION,
  BDPENALIMFANO       DOUBLE PRECISION,
  BDVALIRANO          DOUBLE PRECISION,
  BDPROVAPOFANO       DOUBLE PRECISION,
  BDPROVAPO13FANO     DOUBLE PRECISION,
  BDDIARIASANO        DOUBLE PRECISION,
  BDACIDSERVANO       DOUBLE PRECISION,
  BDLUCRODIVANO       DOUBLE PRECISION,
  BDVALPAGTITANO      DOUBLE PRECISION,
  BDINDRESCFANO       DOUBLE PRECISION,
  BDJUROSISENTOSFANO  DOUBLE PRECISION,
  BDDESCOUTANO        VARCHAR(100),
  BDVALOUTANO         DOUBLE PRECISION,
  BD13SALLIQFANO      DOUBLE PRECISION,
  BDIRRF13SAL         DOUBLE PRECISION,
  BDOUT13FANO         DOUBLE PRECISION,
  BDQUADRO3L3         VARCHAR(200),
  BDQUADRO5L3         VARCHAR(200),
  CONSTRAINT PK_KRH_EMP_TCOLCON_ANO PRIMARY KEY (BDCODEMP, BDCODCOL, BDANOFUNC)
);
