/* A company's payroll links by competence month: the INSS table (BDCODINSS), the IRRF table
   (BDCODIR) and the minimum-wage table (BDCODMEN) it uses, its employers' union (BDCODSINPAT), its
   health-plan agreement plan (BDCODPLACONVSAU), its plan of work schedules (BDCODPQUA) and the
   payslip message it prints for every employee (BDCODMEN2, a code of KRH_BASE_TMENSAGENS). A row
   holds from BDREFEMP until the month before the company's next row. */
CREATE TABLE KRHF_BASE_TEMPVINC (
  BDCODEMP         INTEGER NOT NULL,
  BDREFEMP         INTEGER NOT NULL,
  BDCODINSS        INTEGER,
  BDCODIR          INTEGER,
  BDCODMEN         INTEGER,
  BDCODSINPAT      INTEGER,
  BDCODPLACONVSAU  INTEGER,
  BDCODPQUA        INTEGER,
  BDCODMEN2        INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPVINC PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's payroll links in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_BASE_TEMPVINC AS
SELECT E.*
FROM KRHF_BASE_TEMPVINC E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPVINC X
  WHERE X.BDCODEMP = E.BDCODEMP AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
