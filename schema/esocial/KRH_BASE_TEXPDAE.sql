/* Values exported for the domestic employer's DAE guide, one row per company, employee,
   competence and calculation type: the normal remuneration and the family allowance. */
CREATE TABLE KRH_BASE_TEXPDAE (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDCOMPETENCIA  INTEGER NOT NULL,
  BDTIPOCALC     INTEGER NOT NULL,
  BDREMNORMAL    DM_MONEY,
  BDSALFAM       DM_MONEY,
  CONSTRAINT PK_KRH_BASE_TEXPDAE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTIPOCALC)
);
