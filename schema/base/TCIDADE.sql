/* Cities, with their state and their IBGE code (the federal layouts name a city by it). */
CREATE TABLE TCIDADE (
  BDCODCID   INTEGER NOT NULL,
  BDNOMCID   VARCHAR(100),
  BDCODUF    INTEGER,
  BDCODIBGE  INTEGER,
  CONSTRAINT PK_TCIDADE PRIMARY KEY (BDCODCID)
);
