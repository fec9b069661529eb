/* Averages plans: how a union forms the averages of pay items for vacations, the 13th salary,
   leaves and notice. The plan's items are in KRH_BASE_ITEMS_MEDIASSIND. */
CREATE TABLE KRH_BASE_PLANO_MEDIAS_SIND (
  BDCODPMS   INTEGER NOT NULL,
  BDDESCPMS  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_PLANO_MEDIAS_SIND PRIMARY KEY (BDCODPMS)
);
