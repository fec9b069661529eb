/* Pay items of the normal payroll of a termination forecast: per company, employee, competence
   month (BDREFFN, yyyymm, the month of the forecast termination) and pay item, the reference
   (BDREFVFNPR) and the value (BDVALVFNPR) the forecast calculation gave; the pay items beside the
   totals of KRHF_EMP_TFOLHANORMAL_PREV_RESC, kept apart from the real payrolls. The pay item's
   description and kind come from the pay-item catalogue. The host's forecast calculation writes
   them with the totals; the web product's return of a forecast reads them. */
CREATE TABLE KRHF_EMP_TVERBAFN_PREV_RESC (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFFN       INTEGER NOT NULL,
  BDCODVER      INTEGER NOT NULL,
  BDREFVFNPR    DM_MONEY,
  BDVALVFNPR    DM_MONEY,
  CONSTRAINT PK_KRHF_TVERBAFN_PREV_RESC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER)
);
