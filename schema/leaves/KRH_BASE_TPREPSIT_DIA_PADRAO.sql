/* The delivered default per-day rules of the situation types, which users restore into
   KRH_BASE_TPREPSIT_DIA: each column of the rules with the suffix PD and the same meaning, one row
   per default type and start date. The system only reads this table. */
CREATE TABLE KRH_BASE_TPREPSIT_DIA_PADRAO (
  BDCODSITPD             INTEGER NOT NULL,
  BDDATASTDPD            DATE NOT NULL,
  BDCODMFGENTPD          INTEGER,
  BDCODMFGSAIPD          INTEGER,
  BDCODVERPD             INTEGER,
  BDCODMOTESSITPD        INTEGER,
  BDCODVER15DIASPD       INTEGER,
  BDCARENSITPD           INTEGER,
  BDSALFAMSITPD          VARCHAR(10),
  BDPRORROGACONTRATOPD   DM_BOOL,
  BDINSSINTSITPD         DM_BOOL,
  BDNAOPRORROGAFERIASPD  DM_BOOL,
  BDIMPRIMEDADOSSITPD    DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TPREPSIT_DIA_PADRAO PRIMARY KEY (BDCODSITPD, BDDATASTDPD)
);
