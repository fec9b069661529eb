/* Kinds of file exchanged with the web product Kalvo: the file-type code shared by the upload
   classes, the exchange catalogue and the received records, its description, and the order in
   which received records of the kind are imported (BDCLASSIFICACAO). */
CREATE TABLE KRH_KALVO_TTIPO_ARQ (
  BDCODTIPO        INTEGER NOT NULL,
  BDDESCRICAO      VARCHAR(100),
  BDCLASSIFICACAO  INTEGER,
  CONSTRAINT PK_KRH_KALVO_TTIPO_ARQ PRIMARY KEY (BDCODTIPO)
);
