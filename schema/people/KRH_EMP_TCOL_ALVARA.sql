/* The judicial work permit of an employee who may only work under one: at most one row per
   employee, describing the court process that granted it. */
CREATE TABLE KRH_EMP_TCOL_ALVARA (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDNIVELPROCESSO   INTEGER,
  BDNUMPROCESSO     VARCHAR(30),
  BDDESCPROCESSO    VARCHAR(200),
  BDCODINDDEC       INTEGER,
  BDDATADEC         DATE,
  BDDEPMONTANTE     VARCHAR(5),
  BDCODCID          INTEGER,
  BDIDVARA          VARCHAR(10),
  BDCODAUTORIA      INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ALVARA PRIMARY KEY (BDCODEMP, BDCODCOL)
);
