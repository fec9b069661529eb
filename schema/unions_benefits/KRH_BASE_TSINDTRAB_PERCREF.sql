/* The percentage of a union percentage table from competence month BDREFSIN_P (yyyymm) on. The
   value in force in a month is the latest positive one not after it: a zero or negative row
   never replaces it. */
CREATE TABLE KRH_BASE_TSINDTRAB_PERCREF (
  BDCODSIN_P   INTEGER NOT NULL,
  BDREFSIN_P   INTEGER NOT NULL,
  BDVALSIN_P   DM_MONEY,
  CONSTRAINT PK_KRH_BASE_TSINDTRAB_PERCREF PRIMARY KEY (BDCODSIN_P, BDREFSIN_P)
);
