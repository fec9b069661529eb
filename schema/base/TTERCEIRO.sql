/* The suite's third parties (autonomous workers among them): BDCGCTER the CPF or CNPJ as
   formatted text (a CNPJ has a "/"); BDDATACADTER the day the third party was registered;
   BDCODTIPO the kind of participant (251 an autonomous worker paid by RPA). */
CREATE TABLE TTERCEIRO (
  BDCODTER      INTEGER NOT NULL,
  BDCGCTER      VARCHAR(20),
  BDINATIVO     DM_BOOL,
  BDDATACADTER  DATE,
  BDCODTIPO     INTEGER,
  CONSTRAINT PK_TTERCEIRO PRIMARY KEY (BDCODTER)
);
