/* Countries of the suite: the description and nationality shown, the federal code, the
   abbreviation and the codes the SPED and RAIS files use, and the country's code on the web product
   Kalvo (BDCODPAISKALVO). */
CREATE TABLE TPAIS (
  BDCODPAIS        INTEGER NOT NULL,
  BDDESCPAIS       VARCHAR(100),
  BDNACIONALIDADE  VARCHAR(60),
  BDSIGLA          VARCHAR(5),
  BDCODFED         INTEGER,
  BDCODSPED        INTEGER,
  BDCODRAIS        INTEGER,
  BDCODPAISKALVO   INTEGER,
  CONSTRAINT PK_TPAIS PRIMARY KEY (BDCODPAIS)
);
