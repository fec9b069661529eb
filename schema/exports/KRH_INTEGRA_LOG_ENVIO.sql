/* The start moment of the last export to a partner platform (BDAPIEXP) of a record kind
   (BDCODTAB) that ran to its end without a communication failure, per company. */
CREATE TABLE KRH_INTEGRA_LOG_ENVIO (
  BDCODEMP              INTEGER NOT NULL,
  BDAPIEXP              INTEGER NOT NULL,
  BDCODTAB              INTEGER NOT NULL,
  BDDATAHORAULTGERACAO  TIMESTAMP,
  CONSTRAINT PK_KRH_INTEGRA_LOG_ENVIO PRIMARY KEY (BDCODEMP, BDAPIEXP, BDCODTAB)
);
