/* Value map of a migration preparation: the occupation a receiving system knows (BDCODTFUCDEST,
   its own code) for each job of ours (job plan BDCODPLAFUC and job BDCODTFUC of
   KRH_FUNCOES_TFUC). A job without a row has no mapped value. */
CREATE TABLE KSUC_PREPARACAO_TFUCSIS (
  BDCODPLAFUC    INTEGER NOT NULL,
  BDCODTFUC      INTEGER NOT NULL,
  BDCODTFUCDEST  VARCHAR(20),
  CONSTRAINT PK_KSUC_PREPARACAO_TFUCSIS PRIMARY KEY (BDCODPLAFUC, BDCODTFUC)
);
