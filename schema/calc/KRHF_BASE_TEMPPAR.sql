/* A company's payroll parameters by competence month: a row holds from BDREFEMP until the month
   before the company's next row. BDUSANOMESOCIAL ("TRUE"/"FALSE"): lists show an employee's social
   name in place of the registered one. BDCALCFCNAFNEMP ("TRUE"/"FALSE"): the company pays the
   differences of a complementary payroll within its normal payroll; BDCALCC13NAFNEMP ("TRUE"/"FALSE")
   the same for the complement of the 13th salary. BDREFCAGEDEMP: the competence
   of the company's last CAGED; BDCODBAN, BDCODAG: the bank and branch that pay its payroll;
   BDETIQEMP ("TRUE"/"FALSE"): labels are printed; BDIDENTEMP: the company's identification text on
   those documents. BDSENHAARQEMP: the password of the per-employee PDF files of reports (0 or null
   none, 1 the CPF digits, 2 the birth date), BDSENHAARQEMPSEP the separator of the date's parts. */
CREATE TABLE KRHF_BASE_TEMPPAR (
  BDCODEMP         INTEGER NOT NULL,
  BDREFEMP         INTEGER NOT NULL,
  BDUSANOMESOCIAL  DM_BOOL,
  BDCALCFCNAFNEMP  DM_BOOL,
  BDCALCC13NAFNEMP DM_BOOL,
  BDREFCAGEDEMP    INTEGER,
  BDCODAG          INTEGER,
  BDCODBAN         INTEGER,
  BDETIQEMP        DM_BOOL,
  BDIDENTEMP       VARCHAR(20),
  BDSENHAARQEMP    SMALLINT,
  BDSENHAARQEMPSEP VARCHAR(5),
  CONSTRAINT PK_KRHF_BASE_TEMPPAR PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's payroll parameters in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_BASE_TEMPPAR AS
SELECT E.*
FROM KRHF_BASE_TEMPPAR E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPPAR X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
