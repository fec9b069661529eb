/* Overtime record card: the overtime of an employee's pay item in a competence month (BDREFFHE,
   yyyymm) typed before the month's payroll exists: reference and value. */
CREATE TABLE KRHF_EMP_TFICHAHE (
  BDCODEMP   INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDCODVER   INTEGER NOT NULL,
  BDREFFHE   INTEGER NOT NULL,
  BDVREFFHE  DOUBLE PRECISION,
  BDVVALFHE  DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_EMP_TFICHAHE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODVER, BDREFFHE)
);
