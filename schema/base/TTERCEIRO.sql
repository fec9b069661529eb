/* The suite's third parties (autonomous workers among them): BDCGCTER the CPF or CNPJ as
   formatted text (a CNPJ has a "/"). */
CREATE TABLE TTERCEIRO (
  BDCODTER   INTEGER NOT NULL,
  BDCGCTER   VARCHAR(20),
  BDINATIVO  DM_BOOL,
  CONSTRAINT PK_TTERCEIRO PRIMARY KEY (BDCODTER)
);
