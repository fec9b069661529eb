/* Value map of a migration preparation: the nationality a receiving system knows
   (BDNACIONALIDADEDEST, its own code) for each country of birth of ours (BDCODPAIS, TPAIS). A
   country without a row has no mapped value. */
CREATE TABLE KSUC_PREPARACAO_TNACSIS (
  BDCODPAIS            INTEGER NOT NULL,
  BDNACIONALIDADEDEST  VARCHAR(20),
  CONSTRAINT PK_KSUC_PREPARACAO_TNACSIS PRIMARY KEY (BDCODPAIS)
);
