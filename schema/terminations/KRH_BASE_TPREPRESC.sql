/* Termination and transfer reasons: BDTIPOMOV 0 a termination, 1 (or more) a transfer to another
   company. The movement codes of the government files: FGTS (BDCODMFG, key of KRH_BASE_TMOTFGTS),
   CAGED (BDCODMCAG), RAIS (BDCODMRAIS; 30 a transfer with onus for the transferring employer); a
   transfer also names the movements of its entry in the destination: eSocial (BDCODMOTESENT: 2, 3,
   4 and 99 are transfers within a group, by succession, from a related company and a change of
   registration), FGTS (BDCODMFGENT) and CAGED (BDCODMCAGENT). */
CREATE TABLE KRH_BASE_TPREPRESC (
  BDCODPRES   INTEGER NOT NULL,
  BDDESCPRES  VARCHAR(100),
  BDTIPOMOV   INTEGER,
  BDCODMFG       INTEGER,
  BDCODMCAG      INTEGER,
  BDCODMRAIS     INTEGER,
  BDCODMOTESENT  INTEGER,
  BDCODMFGENT    INTEGER,
  BDCODMCAGENT   INTEGER,
  CONSTRAINT PK_KRH_BASE_TPREPRESC PRIMARY KEY (BDCODPRES)
);
