/* FPAS codes with their other-entity (terceiros) codes and rate: the companies' GPS parameters
   name a row by BDCODFPASTERC; BDCODFPAS 868 is the domestic employer. */
CREATE TABLE KRH_BASE_TFPAS_TERCEIROS (
  BDCODFPASTERC  INTEGER NOT NULL,
  BDCODFPAS      INTEGER,
  BDCODTERC      INTEGER,
  BDPERTERC      DM_MONEY,
  CONSTRAINT PK_KRH_BASE_TFPAS_TERCEIROS PRIMARY KEY (BDCODFPASTERC)
);
