/* Stability periods of an employee entered one by one (besides those that follow from union rules
   and reduction agreements): BDCHAVE numbers them within the employee and orders every listing;
   BDORDEM is the record's order; the first and last day (no last day while the stability is open),
   the reason (BDCODMOTESTAB, key of KRH_BASE_TMOTESTAB_ESOCIAL) and a free remark. */
CREATE TABLE KRH_EMP_TESTABILIDADE (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDCHAVE        INTEGER NOT NULL,
  BDORDEM        INTEGER,
  BDDATAINICIO   DATE,
  BDDATAFIM      DATE,
  BDCODMOTESTAB  INTEGER,
  BDOBSERVACAO   VARCHAR(1000),
  CONSTRAINT PK_KRH_EMP_TESTABILIDADE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);
