/* The employee's answer to an intermittent-work convocation (one per convocation): date, time and
   means of the answer, the status (0 refused, 1 no reply, 2 accepted; null read as 0) and the
   reason of a refusal. Only accepted convocations are calculated. */
CREATE TABLE KRH_EMP_TINTERMITENTE_ACEI (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDCODCONTTI        INTEGER NOT NULL,
  BDCODACEITETI      INTEGER,
  BDDATAACEITETI     DATE,
  BDHORAACEITETI     TIME,
  BDSTATUSACEITETI   INTEGER,
  BDMOTIVORECUSATI   VARCHAR(200),
  BDCOMUNICACEITETI  VARCHAR(100),
  CONSTRAINT PK_KRH_EMP_TINTERMITENTE_ACEI PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCONTTI)
);
