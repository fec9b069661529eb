/* The suite's common register of tax-payment guides (DARF and the like), one row per guide of a
   company (BDCHAVEDARF): the tax (TIMPOSTO), the competence BDREFERENCIA and payment reference
   BDREFPAG (yyyymm), the quota, the employee when the guide is an employee's (BDCODCOL), the
   base, value, initial tax value, fine, interest and total, the due and calculated payment dates,
   the period code, the order, the calculation type and, for a union-contribution guide, the
   employer union it pays (BDCODSINPAT, KRHF_BASE_TSINDPATRONAL); BDTIPOIMPOSTO: the payroll an INSS
   guide settles (0 normal, 1 complementary, 2 13th salary, 3 13th-salary complement). */
/* Keys of new guides (BDCHAVEDARF). */
CREATE SEQUENCE GEN_TDARFPADRAO_CHAVE;
CREATE TABLE TDARFPADRAO (
  BDCODEMP        INTEGER NOT NULL,
  BDCHAVEDARF     INTEGER NOT NULL,
  BDCODIMP        INTEGER,
  BDCODCOL        INTEGER,
  BDREFERENCIA    INTEGER,
  BDREFPAG        INTEGER,
  BDQUOTA         INTEGER,
  BDBASE          DM_MONEY,
  BDVALOR         DM_MONEY,
  BDVALORINICIAL  DM_MONEY,
  BDMULTA         DM_MONEY,
  BDJUROS         DM_MONEY,
  BDTOTAL         DM_MONEY,
  BDDATAVCTO      DATE,
  BDDATAPAGTO     DATE,
  BDCODPERIODO    INTEGER,
  BDORDEM         INTEGER,
  BDTIPOCALC      INTEGER,
  BDCODSINPAT     INTEGER,
  BDTIPOIMPOSTO   INTEGER,
  CONSTRAINT PK_TDARFPADRAO PRIMARY KEY (BDCODEMP, BDCHAVEDARF)
);
