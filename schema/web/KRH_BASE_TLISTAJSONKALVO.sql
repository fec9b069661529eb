/* The exchange catalogue of the web product Kalvo: one row per kind of file (BDCODTIPO), with the
   endpoint's file name (BDNOMARQJSON), the internal names, the REST call kinds of a send and of a
   deletion, the module, and the flags, texts "TRUE"/"FALSE": the exchange is made per company,
   carries images, adds the authentication token (BDADDTOKEN), is to be generated again
   (BDREGERAR, read trimmed and upper-cased, empty counting as "FALSE"). */
CREATE TABLE KRH_BASE_TLISTAJSONKALVO (
  BDCODKALVO           INTEGER NOT NULL,
  BDCODTIPO            INTEGER,
  BDNOMARQJSON         VARCHAR(100),
  BDNOMEINTERNO        VARCHAR(100),
  BDAPELIDOINTERNO     VARCHAR(100),
  BDTIPOWEBREST        INTEGER,
  BDMODULOCOL          INTEGER,
  BDPOREMPRESA         DM_BOOL,
  BDDESCINTERNA        VARCHAR(200),
  BDENVIAIMAGEM        DM_BOOL,
  BDTIPOWEBRESTDELETE  INTEGER,
  BDCHAMADAWS          VARCHAR(200),
  BDADDTOKEN           DM_BOOL,
  BDREGERAR            VARCHAR(10),
  CONSTRAINT PK_KRH_BASE_TLISTAJSONKALVO PRIMARY KEY (BDCODKALVO)
);
