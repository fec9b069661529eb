/* Sodexo benefit entries of an employee: an amount of one entry kind (BDTIPO 0, 1 or 2, the three
   Sodexo entries the card export lists) from the competence month BDREFINI to BDREFFIN (yyyymm; 0
   or null: no end). */
CREATE TABLE KRHF_EMP_TLANC_SODEXO (
  BDCODEMP   INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDTIPO     INTEGER NOT NULL,
  BDREFINI   INTEGER NOT NULL,
  BDREFFIN   INTEGER DEFAULT 0,
  BDVALOR    DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TLANC_SODEXO PRIMARY KEY (BDCODEMP, BDCODCOL, BDTIPO, BDREFINI)
);
