/* Months of revenue bases written by the suite's online integration: a company (BDCODEMP) and
   month (BDREF, yyyymm) listed here came from the integration, and the screens treat them as
   the integration's. */
CREATE TABLE TOL_PBM_TBLOCOP (
  BDCODEMP  INTEGER NOT NULL,
  BDREF     INTEGER NOT NULL,
  CONSTRAINT PK_TOL_PBM_TBLOCOP PRIMARY KEY (BDCODEMP, BDREF)
);
