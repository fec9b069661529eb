/* Per-day rules of a situation type: the settings the law has changed over time, one row per
   type and first day on which the row applies. The rule in force at a date is the one with the
   greatest start not after it. Flags hold "TRUE"/"FALSE". */
CREATE TABLE KRH_BASE_TPREPSIT_DIA (
  BDCODSIT             INTEGER NOT NULL,
  BDDATASTD            DATE NOT NULL,
  BDCODMFGENT          INTEGER,
  BDCODMFGSAI          INTEGER,
  BDCODVER             INTEGER,
  BDCODMOTESSIT        INTEGER,
  BDCODVER15DIAS       INTEGER,
  BDCARENSIT           INTEGER,
  BDSALFAMSIT          VARCHAR(10),
  BDPRORROGACONTRATO   DM_BOOL,
  BDINSSINTSIT         DM_BOOL,
  BDNAOPRORROGAFERIAS  DM_BOOL,
  BDIMPRIMEDADOSSIT    DM_BOOL,
  BDPADRAO             DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TPREPSIT_DIA PRIMARY KEY (BDCODSIT, BDDATASTD)
);

/* The rule in force is the greatest start not after a date: a descending index answers it. */
CREATE DESCENDING INDEX IDX_KRH_BASE_TPREPSIT_DIA_VIG ON KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD);
