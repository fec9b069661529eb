/* Biological monitoring results attached to a health certificate, numbered within it: the
   chemical agent and its analysis, the biological material, the excessive-exposure indicator,
   the exam's order and result, the monitoring period (date texts) and the responsible physician. */
CREATE TABLE KRH_EMP_TCOL_ASO_MONITBIO (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCODASO        INTEGER NOT NULL,
  BDCODMONIT      INTEGER NOT NULL,
  BDAGENTEQUIM    INTEGER,
  BDMATBIO        INTEGER,
  BDCODANALISE    INTEGER,
  BDEXPEXCESSIVA  VARCHAR(5),
  BDORDEMEXAME    INTEGER,
  BDINDRESULT     INTEGER,
  BDDTINIMONIT    VARCHAR(10),
  BDDTFIMMONIT    VARCHAR(10),
  BDCODMED        INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ASO_MONITBIO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODASO, BDCODMONIT)
);
