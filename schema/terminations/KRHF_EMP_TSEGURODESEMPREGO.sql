/* The salaries an employee's unemployment-insurance request declares, one row per terminated
   employee: the last three months before the termination (BDMESULT the last, BDMESPENUL the
   second-to-last, BDMESANTPEN the third-to-last; month numbers) with their salaries and the origin
   of each salary (BDORIGEMULT, BDORIGEMPENULT, BDORIGEMANTEPENULT: 9 a month not found, 0 a month
   without payroll, otherwise the origin SP_KRHF_SEGDESEMPREGO3MESES gives), their sum, the months
   worked, and the flags "TRUE"/"FALSE" BDTRABULT6MESES (worked the last six months) and
   BDAVISOINDENIZADO (the notice is indemnified). */
CREATE TABLE KRHF_EMP_TSEGURODESEMPREGO (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDMESANTPEN         INTEGER,
  BDSALANTPEN         DOUBLE PRECISION,
  BDMESPENUL          INTEGER,
  BDSALPENUL          DOUBLE PRECISION,
  BDMESULT            INTEGER,
  BDSALULT            DOUBLE PRECISION,
  BDSOMASAL           DOUBLE PRECISION,
  BDMESESTRAB         INTEGER,
  BDTRABULT6MESES     DM_BOOL,
  BDAVISOINDENIZADO   DM_BOOL,
  BDORIGEMULT         INTEGER,
  BDORIGEMPENULT      INTEGER,
  BDORIGEMANTEPENULT  INTEGER,
  CONSTRAINT PK_KRHF_EMP_TSEGURODESEMPREGO PRIMARY KEY (BDCODEMP, BDCODCOL)
);
