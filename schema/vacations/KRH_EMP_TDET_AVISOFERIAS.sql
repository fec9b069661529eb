/* Details of a vacation notice: one row per acquisition period the notice covers (BDPERAQUI), with
   the vacation code it will become, the planned enjoyment and the cash-allowance month and days. */
CREATE TABLE KRH_EMP_TDET_AVISOFERIAS (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDDATAAVISO   DATE NOT NULL,
  BDPERAQUI     DATE NOT NULL,
  BDCODFE       INTEGER NOT NULL,
  BDINIGOZO     DATE,
  BDQTDGOZO     DM_MONEY,
  BDREFABONO    INTEGER,
  BDQTDABONO    DM_MONEY,
  BDFIMPERAQUI  DATE,
  BDFIMGOZO     DATE,
  CONSTRAINT PK_KRH_EMP_TDET_AVISOFER PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE)
);
