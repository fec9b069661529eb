/* Catalogue of noxious agents of the environmental-condition records: the agent's own code
   (BDCODIGO), its eSocial code (BDCODAG, table 24) and description. Agent 94 is the absence of
   any noxious agent, which the company self-declaration records carry. */
CREATE TABLE KSST_BASE_AGNOCIVO (
  BDCODIGO     INTEGER NOT NULL,
  BDCODAG      VARCHAR(20),
  BDDESCRICAO  VARCHAR(999),
  CONSTRAINT PK_KSST_BASE_AGNOCIVO PRIMARY KEY (BDCODIGO)
);

CREATE INDEX IDX_KSST_BASE_AGNOCIVO_AG ON KSST_BASE_AGNOCIVO (BDCODAG);

INSERT INTO KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) VALUES (94, '09.01.001', 'Ausência de agente nocivo ou de atividades previstas no Anexo IV do Decreto 3.048/1999');
