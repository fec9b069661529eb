/* Hiring-quota marks of an employee contract (the quota of disabled workers and of apprentices the
   contract counts for), one row per contract. */
CREATE TABLE KRH_EMP_TCOLCON_QC (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCOTAPCD       DM_BOOL,
  BDCOTAAPRENDIZ  DM_BOOL,
  CONSTRAINT PK_KRH_EMP_TCOLCON_QC PRIMARY KEY (BDCODEMP, BDCODCOL)
);
