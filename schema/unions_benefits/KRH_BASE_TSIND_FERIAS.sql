/* Union vacation rules: per union and item, a condition formula (formula language), the window it
   is judged over (BDPERIODOSIND: 1 the acquisition period, 2 from the length-of-service start,
   other values from the admission) and the vacation days it grants. */
CREATE TABLE KRH_BASE_TSIND_FERIAS (
  BDCODSINTRAB      INTEGER NOT NULL,
  BDITEMSIND        INTEGER NOT NULL,
  BDDESCREGRASIND   VARCHAR(200),
  BDPERIODOSIND     INTEGER,
  BDCONDSIND        BLOB SUB_TYPE TEXT,
  BDQTDEFERIASSIND  INTEGER,
  CONSTRAINT PK_KRH_BASE_TSIND_FERIAS PRIMARY KEY (BDCODSINTRAB, BDITEMSIND)
);
