/* Types of averages: the pay-item classifications (BDCLAVER of KRH_BASE_TVERBAS) whose values a
   type averages, its kind, whether its averages are corrected, and the type of the weekly paid
   rest that goes with it (BDCODTIPODSRTMS, 0 or null for none) with whether the two are grouped. */
CREATE TABLE KRH_BASE_TIPO_MEDIASSIND (
  BDCODTMS         INTEGER NOT NULL,
  BDDESCTMS        VARCHAR(100),
  BDCLASSTMS       VARCHAR(13),
  BDCLASSAUXTMS    VARCHAR(13),
  BDTIPOTMS        INTEGER,
  BDCORRECAOTMS    DM_BOOL,
  BDAGRUPADSRTMS   DM_BOOL,
  BDCODTIPODSRTMS  INTEGER,
  CONSTRAINT PK_KRH_BASE_TIPO_MEDIASSIND PRIMARY KEY (BDCODTMS)
);
