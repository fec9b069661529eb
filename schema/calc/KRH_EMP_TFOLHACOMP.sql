/* The register of complementary payrolls: per company and employee, which normal-payroll month
   (BDREFFN, yyyymm) a complementary payroll paid in BDREFFC (yyyymm) covers, with the date of the
   raise it applies (BDDATAHAUMFC) and its payment date (BDDATAPAGFC). */
CREATE TABLE KRH_EMP_TFOLHACOMP (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFFN       INTEGER NOT NULL,
  BDREFFC       INTEGER NOT NULL,
  BDDATAHAUMFC  DATE,
  BDDATAPAGFC   DATE,
  CONSTRAINT PK_KRH_EMP_TFOLHACOMP PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDREFFC)
);
