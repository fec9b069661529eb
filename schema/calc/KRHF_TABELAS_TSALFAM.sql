/* Family allowance from the competence month BDREFSF (yyyymm) until the month before the next row
   (columns chosen here): BDVALORSF the monthly quota per child entitled, BDLIMITESF the monthly
   remuneration up to which (inclusive) the employee is entitled. */
CREATE TABLE KRHF_TABELAS_TSALFAM (
  BDREFSF     INTEGER NOT NULL,
  BDVALORSF   DM_MONEY,
  BDLIMITESF  DM_MONEY,
  CONSTRAINT PK_KRHF_TABELAS_TSALFAM PRIMARY KEY (BDREFSF)
);
