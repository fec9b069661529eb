/* Pay items of the normal payroll: per company, employee, competence month (yyyymm) and pay
   item, the reference, the auxiliary reference, the value and the value entered by hand, the
   flags that ignore each of them ("TRUE"/"FALSE") and the pay item's origin. */
CREATE TABLE KRHF_EMP_TVERBAFN (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFFN       INTEGER NOT NULL,
  BDCODVER      INTEGER NOT NULL,
  BDREFVFN      DM_MONEY,
  BDREFAUXVFN   DM_MONEY,
  BDVALVFN      DM_MONEY,
  BDVALVIFN     DM_MONEY,
  BDIGNREFVFN   DM_BOOL,
  BDIGNREFAVFN  DM_BOOL,
  BDIGNVALVFN   DM_BOOL,
  BDORVERBA     INTEGER,
  CONSTRAINT PK_KRHF_EMP_TVERBAFN PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER)
);
