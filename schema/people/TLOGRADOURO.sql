/* The suite's street types: the description written in addresses (BDDESCLOGR, "Rua", "Avenida")
   and its abbreviation in the federal layouts (BDSIGLALOGR, "R", "AV"). */
CREATE TABLE TLOGRADOURO (
  BDCODLOGR    INTEGER NOT NULL,
  BDDESCLOGR   VARCHAR(60),
  BDSIGLALOGR  VARCHAR(10),
  CONSTRAINT PK_TLOGRADOURO PRIMARY KEY (BDCODLOGR)
);
