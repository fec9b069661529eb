/* Special hourly wages of an employee (worker type 4, teachers paid by class): the value of each
   kind (BDCODSHE, the company's catalogue KRH_BASE_TSALHORESP) from a date on, the reason of the
   change and the date on which it takes effect. */
CREATE TABLE KRH_EMP_TCOL_SHE (
  BDCODEMPSHE     INTEGER,
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCODSHE        INTEGER NOT NULL,
  BDDATASHE       DATE NOT NULL,
  BDCODMAS        INTEGER,
  BDSALSHE        DM_MONEY,
  BDDATAEFEITOHE  DATE,
  CONSTRAINT PK_KRH_EMP_TCOL_SHE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODSHE, BDDATASHE)
);

/* The value of each kind of special hourly wage of each employee in force at the end of the
   session's competence month (USER_SESSION W_ANOMES, yyyymm): the latest row dated in that month
   or before. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_SHE AS
SELECT S.*
FROM KRH_EMP_TCOL_SHE S
WHERE S.BDDATASHE = (
  SELECT MAX(X.BDDATASHE) FROM KRH_EMP_TCOL_SHE X
  WHERE X.BDCODEMP = S.BDCODEMP AND X.BDCODCOL = S.BDCODCOL AND X.BDCODSHE = S.BDCODSHE
    AND EXTRACT(YEAR FROM X.BDDATASHE) * 100 + EXTRACT(MONTH FROM X.BDDATASHE) <=
        COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
