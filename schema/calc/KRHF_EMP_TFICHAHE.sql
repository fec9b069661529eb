/* Overtime record card: the overtime of an employee's pay item in a competence month (BDREFFHE,
   yyyymm) typed before the month's payroll exists: reference and value; BDTIPOFHE and BDCCFHE the
   calculation type and cost centre of the amounts (a transferred employee's totals carry type 9999
   and cost centre 0). */
CREATE TABLE KRHF_EMP_TFICHAHE (
  BDCODEMP   INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDCODVER   INTEGER NOT NULL,
  BDREFFHE   INTEGER NOT NULL,
  BDVREFFHE  DOUBLE PRECISION,
  BDVVALFHE  DOUBLE PRECISION,
  BDTIPOFHE  INTEGER,
  BDCCFHE    INTEGER,
  CONSTRAINT PK_KRHF_EMP_TFICHAHE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODVER, BDREFFHE)
);

/* The overtime record-card rows of the months up to the session's competence month (USER_SESSION
   W_ANOMES, yyyymm); without a competence set, every row. */
CREATE VIEW VW_KRHF_EMP_TFICHAHE AS
SELECT F.*
FROM KRHF_EMP_TFICHAHE F
WHERE F.BDREFFHE <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999);
