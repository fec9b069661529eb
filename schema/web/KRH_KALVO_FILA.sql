/* Records queued for the web product Kalvo by the upload classes, for the sending process: one row
   per upload, with the kind of record (BDCODTIPO, the upload class's type code), its endpoint,
   the operation (BDOPERACAO 0: send the records of BDJSON; 1: delete on the web product the
   records the condition BDFILTRO names, on the upload's key columns), where the records come from
   (BDORIGEM) and the status of the upload (0 pending, 1 cancelled, 2 sent). */
CREATE TABLE KRH_KALVO_FILA (
  BDCODFILA    BIGINT NOT NULL,
  BDCODTIPO    INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(100),
  BDENDPOINT   VARCHAR(200),
  BDOPERACAO   INTEGER NOT NULL,
  BDORIGEM     VARCHAR(100),
  BDFILTRO     VARCHAR(4000),
  BDJSON       BLOB SUB_TYPE TEXT,
  BDSTATUS     INTEGER DEFAULT 0,
  BDDATAHORA   TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_KRH_KALVO_FILA PRIMARY KEY (BDCODFILA)
);

/* Keys of the queue. */
CREATE GENERATOR GEN_KRH_KALVO_FILA;
