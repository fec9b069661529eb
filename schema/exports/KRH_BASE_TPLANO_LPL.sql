/* Layouts of the exported pay-entry sheet: a code and a description; its pay-item columns are in
   KRH_BASE_TPLANO_LPL_ITEM. */
CREATE TABLE KRH_BASE_TPLANO_LPL (
  BDCODPLPL   INTEGER NOT NULL,
  BDDESCPLPL  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TPLANO_LPL PRIMARY KEY (BDCODPLPL)
);
