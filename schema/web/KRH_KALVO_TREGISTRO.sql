/* Records received from the web product Kalvo, one per row, each of a received file
   (KRH_KALVO_TARQUIVO): the company (may be null), the line and the JSON as received
   (BDLINHA, BDJSONVALUE), the import status (BDSTATUS: 0 or null pending, 1 cancelled, 2 imported,
   3 imported by an automatism), the record's file type (null: the file's), its individual key
   (named like the upload queue's keys), the moment of integration and the import kind
   (BDCODTIPOIMPORTACAO: 253 records of Kalvo, 257 the other kind). */
CREATE TABLE KRH_KALVO_TREGISTRO (
  BDCODARQ             INTEGER NOT NULL,
  BDCODREG             INTEGER NOT NULL,
  BDCODEMP             INTEGER,
  BDLINHA              VARCHAR(8000),
  BDSTATUS             INTEGER,
  BDCODTIPO            INTEGER,
  BDCHAVEARQIND        VARCHAR(400),
  BDDHINTEGRA          TIMESTAMP,
  BDCODTIPOIMPORTACAO  INTEGER,
  BDJSONVALUE          BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_KRH_KALVO_TREGISTRO PRIMARY KEY (BDCODARQ, BDCODREG)
);

/* The pending records of an import kind. */
CREATE INDEX IDX_KRH_KALVO_TREGISTRO_STATUS ON KRH_KALVO_TREGISTRO (BDCODTIPOIMPORTACAO, BDSTATUS);
