/* A company's calculation parameters by competence month: a row holds from BDREFEMP until the
   month before the company's next row. The salary advance carries the supplementary-pension
   amounts only when BDPAGEMP is set (not 0). BDREFHOREMP ("TRUE"/"FALSE"): hour references are
   kept as hours and minutes (H,MM). BDTIPCALCFERCOLINF, BDTIPCALCFERCOLSUP: how a collective
   vacation closes the acquisition period of employees with less than, and with at least, twelve
   months of service (the closing type's ordinal plus one; 0 or null = not set). BDMESDSREMP 1: an
   absence costs the weekly rest of the following week; BDFECHAMESEMP: the day that closes the
   month's time sheet (0 or 30 and above: the calendar month). */
CREATE TABLE KRHF_BASE_TEMPCALC (
  BDCODEMP  INTEGER NOT NULL,
  BDREFEMP  INTEGER NOT NULL,
  BDPAGEMP  INTEGER,
  BDREFHOREMP  DM_BOOL,
  BDTIPCALCFERCOLINF  INTEGER,
  BDTIPCALCFERCOLSUP  INTEGER,
  BDANOSAVPREVIOIND   INTEGER,
  BDMESDSREMP         INTEGER,
  BDFECHAMESEMP       INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPCALC PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's calculation parameters in force at the session's competence month
   (USER_SESSION W_ANOMES): the latest row not after it. Without a competence set, the latest
   row. */
CREATE VIEW VW_KRHF_BASE_TEMPCALC AS
SELECT E.*
FROM KRHF_BASE_TEMPCALC E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPCALC X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* Every company with its payroll parameters in force at the session's competence month (none
   of them when the company has no row by then): the hour convention BDREFHOREMP and the weekly
   rest rule BDMESDSREMP that the time evaluation reads. */
CREATE VIEW VW_KRHF_EMPRESAS_REF_ATUAL AS
SELECT E.BDCODEMP, E.BDNOMEMP, C.BDREFEMP, C.BDPAGEMP, C.BDREFHOREMP, C.BDMESDSREMP,
       COALESCE(C.BDFECHAMESEMP, E.BDFECHAMESEMP) AS BDFECHAMESEMP
FROM TEMPRESAS E
LEFT OUTER JOIN VW_KRHF_BASE_TEMPCALC C ON (C.BDCODEMP = E.BDCODEMP);
