/* The national minimum wage (BDSALMIN, monthly, in reais) from the competence month BDREFSM
   (yyyymm) until the month before the next row. */
CREATE TABLE KRHF_TABELAS_TSALMIN (
  BDREFSM   INTEGER NOT NULL,
  BDSALMIN  DM_MONEY,
  CONSTRAINT PK_KRHF_TABELAS_TSALMIN PRIMARY KEY (BDREFSM)
);
