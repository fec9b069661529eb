/* Photo of an autonomous worker (one row per worker), kept as the field's text value. */
CREATE TABLE KRH_BASE_TTERC_IMG (
  BDCODTER       INTEGER NOT NULL,
  BDFOTOTER_IMG  BLOB SUB_TYPE BINARY,
  CONSTRAINT PK_KRH_BASE_TTERC_IMG PRIMARY KEY (BDCODTER)
);
