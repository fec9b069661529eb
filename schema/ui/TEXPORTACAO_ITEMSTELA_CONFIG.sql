/* The default configuration of an integration screen per company: one row per company (BDCODEMP)
   and screen (BDTELA, the screen's class name without its first letter), telling who saved it
   (BDCODUSU) and when (BDDATAGRAV). The saved values are in TEMPRESA_ITENSEXP_CONFIG. */
CREATE TABLE TEXPORTACAO_ITEMSTELA_CONFIG (
  BDCODEMP    INTEGER NOT NULL,
  BDTELA      VARCHAR(100) NOT NULL,
  BDCODUSU    INTEGER,
  BDDATAGRAV  TIMESTAMP,
  CONSTRAINT PK_TEXPORTACAO_ITEMSTELA_CONFIG PRIMARY KEY (BDCODEMP, BDTELA)
);
