/* Value map of a migration preparation: the job level a receiving system knows
   (BDCODNIVELTFUCDEST, its own code) for each job of ours (job plan BDCODPLAFUC and job
   BDCODTFUC of KRH_FUNCOES_TFUC). A job without a row has no mapped value. */
CREATE TABLE KSUC_PREPARACAO_NIVELTFUCSIS (
  BDCODPLAFUC         INTEGER NOT NULL,
  BDCODTFUC           INTEGER NOT NULL,
  BDCODNIVELTFUCDEST  VARCHAR(20),
  CONSTRAINT PK_KSUC_PREPARACAO_NIVELTFUCSIS PRIMARY KEY (BDCODPLAFUC, BDCODTFUC)
);
