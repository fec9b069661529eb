/* Link values of an employee by competence month: the union (BDCODSINTRAB, 0 or null = none)
   holds from BDREFCOL until the employee's next row. */
CREATE TABLE KRH_EMP_TCOL_VINC (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFCOL      INTEGER NOT NULL,
  BDCODSINTRAB  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_VINC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
