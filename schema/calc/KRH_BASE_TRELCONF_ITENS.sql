/* Rows of the columns of a configurable report (KRH_BASE_TRELCONF): a report column BDCOLUNA is
   made of one or more rows whose values are added; each row names a pay item (BDCODVER) or, with
   BDCODVER null, a formula BDFORM over the RCONF_* variables. BDTITULO is the column's title,
   BDTOTALIZAR ("TRUE"/"FALSE") whether the column takes part in the row total, BDAPEFOR a second
   text of the row kept for the screens. */
CREATE TABLE KRH_BASE_TRELCONF_ITENS (
  BDCODIGO      INTEGER NOT NULL,
  BDCODRELCONF  INTEGER NOT NULL,
  BDCOLUNA      INTEGER,
  BDTITULO      VARCHAR(100),
  BDCODVER      INTEGER,
  BDAPEFOR      VARCHAR(100),
  BDFORM        VARCHAR(2000),
  BDTOTALIZAR   DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TRELCONF_ITENS PRIMARY KEY (BDCODIGO)
);
