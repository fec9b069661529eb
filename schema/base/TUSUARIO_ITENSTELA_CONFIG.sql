/* Values a user's screens keep between sessions: per user (BDCODUSUARIO, the session's user
   code), screen (BDTELA, the form's name) and component (BDCOMPONENTE, the edit's name), the last
   value saved (BDVALOR, as text), e.g. the next payment number of a bank remittance. */
CREATE TABLE TUSUARIO_ITENSTELA_CONFIG (
  BDCODUSUARIO  INTEGER NOT NULL,
  BDTELA        VARCHAR(100) NOT NULL,
  BDCOMPONENTE  VARCHAR(100) NOT NULL,
  BDVALOR       VARCHAR(1000),
  CONSTRAINT PK_TUSUARIO_ITENSTELA_CONFIG PRIMARY KEY (BDCODUSUARIO, BDTELA, BDCOMPONENTE)
);
