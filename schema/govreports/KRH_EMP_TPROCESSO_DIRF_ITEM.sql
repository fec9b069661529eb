/* Monthly items of a DIRF judicial process per employee: the month (BDANOMESDIRFI, yyyymm), two
   revenue codes, the taxable income, official social security, lawyer's amount and fees, alimony,
   tax withheld, exempt income, the date of a serious illness and the number of months the income
   refers to. */
CREATE TABLE KRH_EMP_TPROCESSO_DIRF_ITEM (
  BDCODPDIRF              INTEGER NOT NULL,
  BDCODITEMPDIRF          INTEGER NOT NULL,
  BDCODEMP                INTEGER,
  BDCODCOL                INTEGER,
  BDANOMESDIRFI           INTEGER,
  BDCODREC                INTEGER,
  BDCODREC_REC            INTEGER,
  BDTOTRENDDIRFI          DM_MONEY,
  BDPREVIDDIRFI           DM_MONEY,
  BDVALADVG               DM_MONEY,
  BDVALDESPADVOGADODIRFI  DM_MONEY,
  BDPENSAOALIMDIRFI       DM_MONEY,
  BDIRDIRFI               DM_MONEY,
  BDRENDISENTOSDIRFI      DM_MONEY,
  BDDATAMOLESTIADIRFI     DATE,
  BDMESESDIRFI            DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TPROCESSO_DIRF_ITEM PRIMARY KEY (BDCODPDIRF, BDCODITEMPDIRF)
);
CREATE INDEX IDX_KRH_EMP_TPROC_DIRF_ITEM_COL ON KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODEMP, BDCODCOL, BDANOMESDIRFI);
