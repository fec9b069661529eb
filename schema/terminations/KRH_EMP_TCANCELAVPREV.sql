/* Cancellations of a notice period: per employee and termination date of the notice, the
   termination setting, the notice date, the cancellation date, its reason and a remark. */
CREATE TABLE KRH_EMP_TCANCELAVPREV (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDDATARESCISAO  DATE NOT NULL,
  BDCODPRES       INTEGER,
  BDDATAAVPREVIO  DATE,
  BDDATACANCEL    DATE,
  BDOBSERVACAO    VARCHAR(1000),
  BDMOTCANCEL     INTEGER,
  CONSTRAINT PK_KRH_EMP_TCANCELAVPREV PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATARESCISAO)
);
