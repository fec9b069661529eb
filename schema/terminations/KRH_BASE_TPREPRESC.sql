/* Termination and transfer reasons: BDTIPOMOV 0 a termination, 1 (or more) a transfer to another
   company. The movement codes of the government files: FGTS (BDCODMFG, key of KRH_BASE_TMOTFGTS),
   CAGED (BDCODMCAG), RAIS (BDCODMRAIS; 30 a transfer with onus for the transferring employer); a
   transfer also names the movements of its entry in the destination: eSocial (BDCODMOTESENT: 2, 3,
   4 and 99 are transfers within a group, by succession, from a related company and a change of
   registration), FGTS (BDCODMFGENT) and CAGED (BDCODMCAGENT). A termination's setting also says who
   took the initiative (BDINIPRES), how the notice is handled and its days, the days to payment, the
   FGTS guide, just cause, indemnified vacation and 13th salary, stability, the FGTS fines and their
   percentages, the withdrawal code, the eSocial termination reasons and the document template. */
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
  BDINIPRES         INTEGER,
  BDAVPREPRES       INTEGER,
  BDDIASAVPREPRES   INTEGER,
  BDDIASPAGPRES     INTEGER,
  BDGRRFPRES        INTEGER,
  BDJCPRES          DM_BOOL,
  BDINDFER13        DM_BOOL,
  BDESTPRES         DM_BOOL,
  BDMULTAPRES       VARCHAR(5),
  BDMULTA10PRES     VARCHAR(5),
  BDPERCMULTAFGTS   DM_MONEY,
  BDPERCMULTAFGTSCS DM_MONEY,
  BDTERMCONTRPRES   VARCHAR(5),
  BDCODSAQUE        INTEGER,
  BDCODMFGTS        VARCHAR(10),
  BDCODHNET         INTEGER,
  BDCODMOTESRESC    INTEGER,
  BDCODMOTESDOM     INTEGER,
  BDCODREP          INTEGER,
  BDMOTIVOPRES      INTEGER,
  BDEMITESD         VARCHAR(5),
  BDPADRAO          VARCHAR(5),
  CONSTRAINT PK_KRH_BASE_TPREPRESC PRIMARY KEY (BDCODPRES)
);
