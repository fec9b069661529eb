/* Function, work schedule and working-day data of an employee from a date on: a row holds from
   BDDATACOL (the date of its date row) until the next row of the same employee. BDCONTRCOL 0
   employee, 1 contributor; BDREGJORTRAB the working-hours regime. */
CREATE TABLE KRH_EMP_TCOL_VINCDIA (
  BDCODEMP             INTEGER NOT NULL,
  BDCODCOL             INTEGER NOT NULL,
  BDDATACOL            DATE NOT NULL,
  BDCODPLAFUC          INTEGER,
  BDCODTFUC            INTEGER,
  BDCODQH              INTEGER,
  BDCODPQUA            INTEGER,
  BDCONTRCOL           INTEGER,
  BDREGJORTRAB         INTEGER,
  BDTIPOJORNADA        INTEGER,
  BDDESCTPJORNADA      VARCHAR(100),
  BDINDHORARIONOT      INTEGER,
  BDACUMCARGO          INTEGER,
  BDDATAINICIALESCALA  DATE,
  BDCODCARGOCOMIS      INTEGER,
  BDTIPOESCALA         INTEGER,
  BDCODREVEZAMENTO     INTEGER,
  BDDTAINICIALFOLGA    DATE,
  CONSTRAINT PK_KRH_EMP_TCOL_VINCDIA PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATACOL)
);
/* Each employee's rows latest first: the row in force at a competence is the first one read. */
CREATE DESCENDING INDEX IDX_KRH_EMP_TCOL_VINCDIA_V ON KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL);

/* The row of each employee in force in the session's competence month (USER_SESSION W_ANOMES,
   yyyymm): the latest row whose month is not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_VINCDIA AS
SELECT V.*
FROM KRH_EMP_TCOL_VINCDIA V
WHERE V.BDDATACOL = (
  SELECT MAX(X.BDDATACOL) FROM KRH_EMP_TCOL_VINCDIA X
  WHERE X.BDCODEMP = V.BDCODEMP AND X.BDCODCOL = V.BDCODCOL
    AND EXTRACT(YEAR FROM X.BDDATACOL) * 100 + EXTRACT(MONTH FROM X.BDDATACOL) <=
        COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* Each daily function and schedule link of a contract with the day it ends: the day before the
   contract's next link (BDDATAFIMCOL; null for the link still in force). */
CREATE VIEW VW_TCOLCON_VINCDIA AS
SELECT V.*,
       (SELECT DATEADD(-1 DAY TO MIN(X.BDDATACOL)) FROM KRH_EMP_TCOL_VINCDIA X
        WHERE X.BDCODEMP = V.BDCODEMP AND X.BDCODCOL = V.BDCODCOL AND X.BDDATACOL > V.BDDATACOL) AS BDDATAFIMCOL
FROM KRH_EMP_TCOL_VINCDIA V;
