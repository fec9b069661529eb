/* A company's payroll parameters by reference month (BDREFEMP, yyyymm; a row holds until the
   company's next row). BDREFHOREMP ("TRUE"/"FALSE"): hour references are kept as hours and
   minutes (H,MM). */
CREATE TABLE KRHF_BASE_TEMPCALC (
  BDCODEMP        INTEGER NOT NULL,
  BDREFEMP        INTEGER NOT NULL,
  BDREFHOREMP     DM_BOOL,
  BDFECHAMESEMP   INTEGER,
  BDFECHAVTEMP    INTEGER,
  BDPAGEMP        INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPCALC PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* The payroll parameters of each company in force at the session's competence month
   (USER_SESSION W_ANOMES, yyyymm): the latest row not after it. Without a competence set, the
   latest row. */
CREATE VIEW VW_KRHF_BASE_TEMPCALC AS
SELECT P.*
FROM KRHF_BASE_TEMPCALC P
WHERE P.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPCALC X
  WHERE X.BDCODEMP = P.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
