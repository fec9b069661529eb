/* Open tasks of the task control that a process registers for a person in charge to finish: an
   obligation (BDCODOBRIGACAO) or a tax guide (BDCODIMP) of a company and employee, with the dates
   of the fact that caused it (BDDATAFATO), of the event (BDDATAEVENTO), the due date
   (BDDATAVENCIMENTO) and the payment date, and the competence month (yyyymm). BDINDEFINIDA
   'TRUE': the task has no person in charge yet. */
CREATE TABLE KCT_TAREFA_INDEFINIDA (
  BDCODTAREFA       INTEGER NOT NULL,
  BDCODEMP          INTEGER NOT NULL,
  BDCODFILIAL       INTEGER DEFAULT 0,
  BDCODOBRIGACAO    INTEGER DEFAULT 0,
  BDCODSERVICO      INTEGER DEFAULT 0,
  BDCODIMP          INTEGER DEFAULT 0,
  BDDATAFATO        DATE,
  BDDATAEVENTO      DATE,
  BDDATAVENCIMENTO  DATE,
  BDDATAPAGAMENTO   DATE,
  BDREF             INTEGER,
  BDCODCOL          INTEGER,
  BDINDEFINIDA      DM_BOOL,
  BDDATAHORA        TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_KCT_TAREFA_INDEFINIDA PRIMARY KEY (BDCODTAREFA)
);

/* Keys of the tasks. */
CREATE SEQUENCE GEN_KCT_TAREFA_INDEFINIDA;
