/* Yearly payroll data of an employee: one row per calendar year (BDANOCOL) with the number of
   dependents declared for the year's income-tax statement. */
CREATE TABLE KRHF_EMP_TCOL_ANO (
  BDCODEMP    INTEGER NOT NULL,
  BDCODCOL    INTEGER NOT NULL,
  BDANOCOL    INTEGER NOT NULL,
  BDQTDDEPIR  INTEGER,
  CONSTRAINT PK_KRHF_EMP_TCOL_ANO PRIMARY KEY (BDCODEMP, BDCODCOL, BDANOCOL)
);
