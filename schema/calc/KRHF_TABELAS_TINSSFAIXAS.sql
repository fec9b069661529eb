/* Brackets of an INSS table (BDCODINSS) in its version of a competence month (BDREFINSS, yyyymm):
   BDFAIXAINSS the upper limit of the bracket BDORDEM; the last bracket's limit is the ceiling.
   BDALIQINSS is the bracket's employee rate in percent (7.5 for 7,5 %). A version holds from its
   month until the month before the table's next version; a company uses the table its payroll
   links name (KRHF_BASE_TEMPVINC.BDCODINSS). */
CREATE TABLE KRHF_TABELAS_TINSSFAIXAS (
  BDCODINSS    INTEGER NOT NULL,
  BDREFINSS    INTEGER NOT NULL,
  BDORDEM      INTEGER NOT NULL,
  BDFAIXAINSS  DM_MONEY,
  BDALIQINSS   DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_TABELAS_TINSSFAIXAS PRIMARY KEY (BDCODINSS, BDREFINSS, BDORDEM)
);
