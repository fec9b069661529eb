/* Pay-item map of a BlueSoft plan: the HR pay items (BDCODVER of KRH_BASE_TVERBAS) that a target item
   receives; a title pay item stands for every pay item below it in the classification tree. */
CREATE TABLE KRH_BASE_TITENSBLUESOFT (
  BDCODPLABS  INTEGER NOT NULL,
  BDCODVERBS  INTEGER NOT NULL,
  BDCODVER    INTEGER NOT NULL,
  CONSTRAINT PK_KRH_BASE_TITENSBLUESOFT PRIMARY KEY (BDCODPLABS, BDCODVERBS, BDCODVER)
);
