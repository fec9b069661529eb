/* Cities, with their state and their IBGE code (the federal layouts name a city by it; BDCODFED,
   the federal code, stands in where a city has no IBGE code). */
CREATE TABLE TCIDADE (
  BDCODCID   INTEGER NOT NULL,
  BDNOMCID   VARCHAR(100),
  BDCODUF    INTEGER,
  BDCODIBGE  INTEGER,
  BDCODFED   INTEGER,
  CONSTRAINT PK_TCIDADE PRIMARY KEY (BDCODCID)
);
