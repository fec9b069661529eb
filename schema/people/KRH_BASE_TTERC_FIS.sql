/* Physical traits of an autonomous worker (one row per worker): hair and eye colour codes,
   height, weight, whether there are distinguishing marks, blood type code. */
CREATE TABLE KRH_BASE_TTERC_FIS (
  BDCODTER        INTEGER NOT NULL,
  BDCORCABELOTER  INTEGER,
  BDCODOLHOTER    INTEGER,
  BDALTURATER     DM_MONEY,
  BDPESOTER       DM_MONEY,
  BDSINAISTER     DM_BOOL,
  BDTIPOSANGUE    INTEGER,
  CONSTRAINT PK_KRH_BASE_TTERC_FIS PRIMARY KEY (BDCODTER)
);
