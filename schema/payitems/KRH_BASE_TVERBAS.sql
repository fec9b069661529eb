/* The pay-item catalogue shared by every company, with the titles of the classification tree: a
   classification (BDCLAVER) of 1, 5, 7 or 9 characters is a title of level 1 to 4, one of 13
   characters a pay item (its level-4 class, a point and a three-digit sequence). Flags hold
   "TRUE"/"FALSE"; the twelve BDSIT... flags say to which leave groups the situation rule BDSITVER
   applies. */
CREATE TABLE KRH_BASE_TVERBAS (
  BDCODVER            INTEGER NOT NULL,
  BDAPEVER            VARCHAR(20),
  BDDESCVER           VARCHAR(100),
  BDDESCREDVER        VARCHAR(40),
  BDCLAVER            VARCHAR(13),
  BDORDEMVER          INTEGER,
  BDINATIVAVER        DM_BOOL,
  BDREADONLY          DM_BOOL,
  BDSITVER            INTEGER DEFAULT 0,
  BDSITMATVER         DM_BOOL,
  BDSITDOEVER         DM_BOOL,
  BDSITACITRABVER     DM_BOOL,
  BDSITMILITARVER     DM_BOOL,
  BDSITMATEMPVER      DM_BOOL,
  BDSITACITRAB15VER   DM_BOOL,
  BDSITDOETRABVER     DM_BOOL,
  BDSITLICVENCVER     DM_BOOL,
  BDSITDOE15VER       DM_BOOL,
  BDSITSINDICALVER    DM_BOOL,
  BDSITAPOINVVER      DM_BOOL,
  BDSITOUTRASVER      DM_BOOL,
  BDTIPOVER           INTEGER,
  BDBASESALRAIS       DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TVERBAS PRIMARY KEY (BDCODVER)
);

/* Classifications are searched by prefix. */
CREATE INDEX IX_KRH_BASE_TVERBAS_CLAVER ON KRH_BASE_TVERBAS (BDCLAVER);
