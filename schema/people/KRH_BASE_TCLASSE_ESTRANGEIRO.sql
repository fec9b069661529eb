/* Classes of foreign workers (the condition of the foreigner in the country), shared by every
   company. */
CREATE TABLE KRH_BASE_TCLASSE_ESTRANGEIRO (
  BDCODCLE   INTEGER NOT NULL,
  BDDESCCLE  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TCLASSE_ESTRANGEIRO PRIMARY KEY (BDCODCLE)
);
