/* Safety trainings an employee took, numbered within the employee: start, certificate issue,
   validity (months and date), description, the eSocial training code and the receipt. */
CREATE TABLE KRH_EMP_TTREINAMENTO (
  BDCODEMP                 INTEGER NOT NULL,
  BDCODCOL                 INTEGER NOT NULL,
  BDCODTREINAMENTO         INTEGER NOT NULL,
  BDDATAINI                DATE,
  BDDATAEMICER             DATE,
  BDMESESVALIDADE          INTEGER,
  BDDATAVALIDADE           DATE,
  BDDESCTREINAMENTO        VARCHAR(200),
  BDCODTREINAMENTOESOCIAL  INTEGER,
  BDRECIBO                 VARCHAR(60),
  BDDATAFIM                DATE,
  BDIDTREINAKALVO          INTEGER,
  CONSTRAINT PK_KRH_EMP_TTREINAMENTO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODTREINAMENTO)
);
