/* Records waiting to be sent again to a partner platform (BDAPIEXP), by record kind (BDCODTAB)
   and the record's own codes (BDCODUNICO1, BDCODUNICO2: for employees, table 4, the company and
   the employee); BDEXCLUIR marks a record to delete on the platform. */
CREATE TABLE KRH_INTEGRA_LOG_REENVIO (
  BDCODEMP              INTEGER NOT NULL,
  BDAPIEXP              INTEGER NOT NULL,
  BDCODTAB              INTEGER NOT NULL,
  BDCODUNICO1           INTEGER NOT NULL,
  BDCODUNICO2           INTEGER NOT NULL,
  BDDATAHORAULTGERACAO  TIMESTAMP,
  BDERRO                DM_BOOL,
  BDEXCLUIR             DM_BOOL,
  CONSTRAINT PK_KRH_INTEGRA_LOG_REENVIO PRIMARY KEY (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2)
);
