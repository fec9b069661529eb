/* Noxious agents of an environmental-condition record, in order (BDORDEM): the agent
   (KSST_BASE_AGNOCIVO), the evaluation (kind, intensity, tolerance limit, unit, technique), the
   process number and the use and efficacy of collective and individual protective equipment. */
CREATE TABLE KSST_EMP_AGENTENOCIVO (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCHAVE         INTEGER NOT NULL,
  BDORDEM         INTEGER NOT NULL,
  BDCODAG         INTEGER,
  BDOBSERVACAO    VARCHAR(999),
  BDTIPOAVALIACAO INTEGER,
  BDINTENSIDADE   DM_MONEY,
  BDTOLERANCIA    DM_MONEY,
  BDCODUNI        INTEGER,
  BDTECNICAUTIL   VARCHAR(40),
  BDNUMPROCESSO   VARCHAR(21),
  BDUTILIZAEPC    INTEGER,
  BDEPCEFICAZES   INTEGER,
  BDUTILIZAEPI    INTEGER,
  BDEPIEFICAZES   INTEGER,
  CONSTRAINT PK_KSST_EMP_AGENTENOCIVO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM)
);
