/* Termination reasons (KRH_BASE_TPREPRESC) enabled on the web product Kalvo: BDKALVO "TRUE" or
   "FALSE"; the initial export of the termination reasons sets it to "TRUE" on every row. */
CREATE TABLE KRH_BASE_TMOTRESC_KALVO (
  BDCODPRES  INTEGER NOT NULL,
  BDKALVO    DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TMOTRESC_KALVO PRIMARY KEY (BDCODPRES)
);
