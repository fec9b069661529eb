/* Salary raises already sent to a partner platform (BDAPIEXP): one row per raise history entry
   sent, with the identifier the platform returned and the start of the run that sent it. */
CREATE TABLE KRH_INTEGRA_THIST_AUM (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDCODHAUM             INTEGER NOT NULL,
  BDDATAHAUM            DATE NOT NULL,
  BDAPIEXP              INTEGER NOT NULL,
  BDCODEXTERNO          INTEGER,
  BDDATAHORAULTGERACAO  TIMESTAMP,
  CONSTRAINT PK_KRH_INTEGRA_THIST_AUM PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP)
);
