/* Vacation notices: the written notice given to an employee before a vacation, with its date, the
   planned enjoyment (start and days), the vacation type as the notice screen codes it and the
   cash-allowance month and days. The periods a notice covers are its rows in
   KRH_EMP_TDET_AVISOFERIAS. */
CREATE TABLE KRH_EMP_TAVISOFERIAS (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDDATAAVISO   DATE NOT NULL,
  BDINIGOZO     DATE,
  BDQTDGOZO     INTEGER,
  BDTIPOCALC    INTEGER,
  BDREFABONO    INTEGER,
  BDQTDABONO    INTEGER,
  CONSTRAINT PK_KRH_EMP_TAVISOFERIAS PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATAAVISO)
);

/* The notices as the notice listing reads them. */
CREATE VIEW VW_KRH_EMP_TAVISOFERIAS AS
SELECT A.* FROM KRH_EMP_TAVISOFERIAS A;
