/* The bodies that grant a charitable entity its exemption certificate (CEBAS), by the
   abbreviation BDSIGLA the eSocial employer record names them with. */
CREATE TABLE TORGAO_RESP_ESOCIAL (
  BDCODORESP   INTEGER NOT NULL,
  BDSIGLA      VARCHAR(10),
  BDDESCRICAO  VARCHAR(100),
  CONSTRAINT PK_TORGAO_RESP_ESOCIAL PRIMARY KEY (BDCODORESP)
);
