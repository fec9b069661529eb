/* Evaluations of time sheets queued for the web product Kalvo: one row per employee and month
   evaluated (official or preview), with the origin of the evaluation, the grouped pay-item totals
   and the messages of the evaluation as text, and the status of the upload (0 pending, 1
   cancelled, 2 imported, 3 automatic). */
CREATE TABLE KRH_KALVO_APURACAO_PONTO (
  BDCODFILA      BIGINT NOT NULL,
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDREFPONTO     INTEGER NOT NULL,
  BDOFICIAL      DM_BOOL,
  BDEMPCOL       VARCHAR(2000),
  BDDATAPREVIA   DATE,
  BDORIGEM       VARCHAR(60),
  BDTOTAIS       BLOB SUB_TYPE TEXT,
  BDMENSAGENS    BLOB SUB_TYPE TEXT,
  BDSTATUS       INTEGER DEFAULT 0,
  BDDATAHORA     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_KRH_KALVO_APURACAO_PONTO PRIMARY KEY (BDCODFILA)
);

/* Keys of the queue. */
CREATE GENERATOR GEN_KRH_KALVO_APURACAO_PONTO;
