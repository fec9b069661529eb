/* Date rows of an employee's values by date: one row per employee and date at which the function,
   the schedule or the base salary changed ("A partir de:"). The values of a date row live in
   KRH_EMP_TCOL_VINCDIA (function and schedule) and KRH_EMP_TCOLCON_CALCDIA (salary) under the same
   company, employee and date. BDCONTRCOL: 0 employee, 1 contributor. */
CREATE TABLE KRH_EMP_TCOLCON_DIA (
  BDCODEMP    INTEGER NOT NULL,
  BDCODCOL    INTEGER NOT NULL,
  BDDATACOL   DATE NOT NULL,
  BDCONTRCOL  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_DIA PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATACOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOLCON_DIA_V ON KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL);

SET TERM ^ ;
/* A date row takes its values with it: deleting it deletes the salary rows and the function and
   schedule row of that date, which would otherwise still be read as in force (the salary lookups
   read KRH_EMP_TCOLCON_CALCDIA alone). */
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TCOLCON_DIA_DEL FOR KRH_EMP_TCOLCON_DIA
ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
  DELETE FROM KRH_EMP_TCOLCON_CALCDIA
  WHERE BDCODEMP = OLD.BDCODEMP AND BDCODCOL = OLD.BDCODCOL AND BDDATACOL = OLD.BDDATACOL;
  DELETE FROM KRH_EMP_TCOL_VINCDIA
  WHERE BDCODEMP = OLD.BDCODEMP AND BDCODCOL = OLD.BDCODCOL AND BDDATACOL = OLD.BDDATACOL;
END^
SET TERM ; ^
