/* The queue of bodies for the web product Kalvo: one row per JSON body, in send order (BDCODFILA),
   written by the upload classes in the transaction of their batch and sent oldest first. The kind
   of record (BDCODTIPO, the upload class's file-type code), its endpoint, the operation
   (BDOPERACAO 0: a record; 1: a deletion, BDJSON holding the deletion keys read before the local
   row went), the send kind (BDTIPOENVIO "0" record, "1" deletion, "4" vacation schedule, "5"
   time-attendance status), the queue key of the row (BDCHAVE, "%" for a part not yet known; keys
   repeat and rows are never merged by them), the company, where the records come from (BDORIGEM),
   the condition that chose them (BDFILTRO) and the status: 0 pending, 1 cancelled, 2 sent,
   3 refused by the web product (its answer kept). BDTENTATIVAS counts the attempts, BDSTATUSHTTP
   and BDRESPOSTA keep the last answer (0: no answer, the transport's reason), BDDATAENVIO the time
   of the last attempt. The token never enters this table. */
CREATE TABLE KRH_KALVO_FILA (
  BDCODFILA     BIGINT NOT NULL,
  BDCODTIPO     INTEGER NOT NULL,
  BDDESCRICAO   VARCHAR(100),
  BDENDPOINT    VARCHAR(200),
  BDOPERACAO    INTEGER NOT NULL,
  BDORIGEM      VARCHAR(100),
  BDFILTRO      VARCHAR(4000),
  BDJSON        BLOB SUB_TYPE TEXT,
  BDSTATUS      INTEGER DEFAULT 0,
  BDDATAHORA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  BDTIPOENVIO   VARCHAR(2),
  BDCHAVE       VARCHAR(400),
  BDCODEMP      INTEGER,
  BDTENTATIVAS  INTEGER DEFAULT 0,
  BDSTATUSHTTP  INTEGER,
  BDRESPOSTA    BLOB SUB_TYPE TEXT,
  BDDATAENVIO   TIMESTAMP,
  CONSTRAINT PK_KRH_KALVO_FILA PRIMARY KEY (BDCODFILA)
);

/* The pending rows in send order. */
CREATE INDEX IDX_KRH_KALVO_FILA_STATUS ON KRH_KALVO_FILA (BDSTATUS, BDCODFILA);

/* Keys of the queue. */
CREATE GENERATOR GEN_KRH_KALVO_FILA;
