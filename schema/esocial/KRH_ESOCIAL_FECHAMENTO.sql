/* Closings of the periodic eSocial events per company and competence month (BDREF, yyyymm):
   BDCODIGO numbers them within the month, the highest being the current one; a reopening fills
   BDDATAREAB, BDHORAREAB and BDUSUARIOREAB. BDMENSAL and BDANUAL: the monthly and annual (13th
   salary) assessments closed; BDSEMMOVIMENTO: a closing without movement. Users are TUSUARIO's. */
CREATE TABLE KRH_ESOCIAL_FECHAMENTO (
  BDCODEMP        INTEGER NOT NULL,
  BDREF           INTEGER NOT NULL,
  BDCODIGO        INTEGER NOT NULL,
  BDDATA          DATE,
  BDHORA          TIME,
  BDUSUARIO       INTEGER,
  BDDATAREAB      DATE,
  BDHORAREAB      TIME,
  BDUSUARIOREAB   INTEGER,
  BDCODBLQS       VARCHAR(500),
  BDMENSAL        DM_BOOL,
  BDANUAL         DM_BOOL,
  BDSEMMOVIMENTO  DM_BOOL,
  CONSTRAINT PK_KRH_ESOCIAL_FECHAMENTO PRIMARY KEY (BDCODEMP, BDREF, BDCODIGO)
);
