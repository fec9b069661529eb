/* Versions of an IRRF table (BDCODIR, the code a company's payroll links name in
   KRHF_BASE_TEMPVINC.BDCODIR): version BDCODDIR holds from its competence month BDREFIR (yyyymm)
   until the month before the table's next version of the same kind. BDTIPOCALCFIR is the kind of
   calculation the version serves (0 the monthly withholding, the one the payroll reads) and
   BDCODTCA a calculation type it is limited to (null or 0: every type). Its bands are
   KRHF_TABELAS_TIRFAIXAS.
   Columns chosen here, money in reais:
   - BDDESCMINIR: the minimum withholding; a tax below it is not withheld;
   - BDDEDDEPIR: the deduction per dependant;
   - BDDESCSIMPIR: the simplified monthly discount, taken instead of the legal deductions (INSS,
     dependants, alimony) when it is larger; null or 0 when the version has none;
   - the monthly reduction of the tax, null when the version has none: up to the taxable income
     BDLIMREDIR the tax is reduced by at most BDREDMAXIR; above it and up to BDLIMREDFIMIR by
     BDREDCONSTIR minus BDREDFATORIR times the taxable income (never below 0); the reduction never
     exceeds the tax. */
CREATE TABLE KRHF_TABELAS_TIRDADOS (
  BDCODIR         INTEGER NOT NULL,
  BDCODDIR        INTEGER NOT NULL,
  BDREFIR         INTEGER NOT NULL,
  BDTIPOCALCFIR   INTEGER DEFAULT 0 NOT NULL,
  BDCODTCA        INTEGER,
  BDDESCMINIR     DM_MONEY,
  BDDEDDEPIR      DM_MONEY,
  BDDESCSIMPIR    DM_MONEY,
  BDLIMREDIR      DM_MONEY,
  BDREDMAXIR      DM_MONEY,
  BDLIMREDFIMIR   DM_MONEY,
  BDREDCONSTIR    DM_MONEY,
  BDREDFATORIR    DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_TABELAS_TIRDADOS PRIMARY KEY (BDCODIR, BDCODDIR)
);
