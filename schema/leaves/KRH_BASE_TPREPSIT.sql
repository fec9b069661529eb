/* Situation (leave) types shared by all companies. BDCODVER is the pay item that discounts the
   days away (null: the type discounts nothing). Flags hold "TRUE"/"FALSE". */
CREATE TABLE KRH_BASE_TPREPSIT (
  BDCODSIT               INTEGER NOT NULL,
  BDDESCSIT              VARCHAR(100),
  BDGRUPOSIT             INTEGER,
  BDSUBGRUPOSIT          INTEGER,
  BDCARENSIT             INTEGER,
  BDCODVER               INTEGER,
  BDCODVER15DIAS         INTEGER,
  BDCODMFGENT            INTEGER,
  BDCODMFGSAI            INTEGER,
  BDCODMRAISSIT          INTEGER,
  BDCODMOTESSIT          INTEGER,
  BDSALFAMSIT            VARCHAR(10),
  BDTIPOPERDESIT         INTEGER,
  BDDIASPERDEPERAQUI     INTEGER,
  BDRELSIT               INTEGER,
  BDPRORROGACONTRATO     DM_BOOL,
  BDSUSPMP               DM_BOOL,
  BDINTERROMPEFERIASSIT  DM_BOOL,
  BDPADRAO               DM_BOOL,
  BDCODSITQEV            INTEGER,
  CONSTRAINT PK_KRH_BASE_TPREPSIT PRIMARY KEY (BDCODSIT)
);
