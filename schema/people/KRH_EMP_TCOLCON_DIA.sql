/* Date rows of a contract: each date from which daily values (salary, function and schedule)
   change. BDCONTRCOL 0 employee, 1 contributor. */
CREATE TABLE KRH_EMP_TCOLCON_DIA (
  BDCODEMP    INTEGER NOT NULL,
  BDCODCOL    INTEGER NOT NULL,
  BDDATACOL   DATE NOT NULL,
  BDCONTRCOL  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_DIA PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATACOL)
);
