/* Income-tax totals per establishment and competence month (BDREF, yyyymm) taken from eSocial
   S-5012 events: the establishment's registration (BDINSCRICAO), company and head office, the
   calculation base and the tax. */
CREATE TABLE KRH_ESOCIAL_INFOIRRF_5012 (
  BDCODMATRIZ  INTEGER,
  BDCODEMP     INTEGER,
  BDINSCRICAO  VARCHAR(20) NOT NULL,
  BDREF        INTEGER NOT NULL,
  BDBASE       DM_MONEY,
  BDVALOR      DM_MONEY,
  CONSTRAINT PK_KRH_ESOCIAL_INFOIRRF_5012 PRIMARY KEY (BDINSCRICAO, BDREF)
);
