/* Target items of a BlueSoft plan. BDTIPOVERBS: 1 FGTS item, 2 INSS item, any other value a target
   of mapped pay items. The flags ("TRUE"/"FALSE") say which parts an FGTS or INSS item takes:
   normal payroll (BDFGTSFNBS), vacation (BDFGTSFEBD), 13th salary (BDFGTS13BS). BDCODIGOBS is the
   BlueSoft event code written into the export file. */
CREATE TABLE KRH_BASE_TVERBASBLUESOFT (
  BDCODPLABS   INTEGER NOT NULL,
  BDCODVERBS   INTEGER NOT NULL,
  BDDESCVERBS  VARCHAR(100),
  BDTIPOVERBS  INTEGER,
  BDFGTSFNBS   DM_BOOL,
  BDFGTSFEBD   DM_BOOL,
  BDFGTS13BS   DM_BOOL,
  BDCODIGOBS   INTEGER,
  CONSTRAINT PK_KRH_BASE_TVERBASBLUESOFT PRIMARY KEY (BDCODPLABS, BDCODVERBS)
);
