/* Revenue bases of employers whose social-security contribution is computed on gross revenue:
   one row per company (BDCODEMP) and month (BDREF, yyyymm) with the month's total gross revenue
   BDBASEFAT. The month's revenue items, each with its revenue code and rate, are the rows of
   KRH_EMP_TPBM_REC. */
CREATE TABLE KRH_EMP_TPBM (
  BDCODEMP   INTEGER NOT NULL,
  BDREF      INTEGER NOT NULL,
  BDBASEFAT  DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TPBM PRIMARY KEY (BDCODEMP, BDREF)
);
