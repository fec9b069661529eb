/* During a re-posting under a new chart of accounts: for the key of an accounting entry of
   company BDCODEMP (BDCHAVELAN, KSUC_EMPRESAS_TLAN.BDCHAVE) the account configuration BDCHAVE
   (TCONF_CONTAS_ONLINE) that replaces the one it was posted with. */
CREATE TABLE TOL_UPDATE_CONTA (
  BDCODEMP    INTEGER NOT NULL,
  BDCHAVELAN  INTEGER NOT NULL,
  BDCHAVE     INTEGER,
  CONSTRAINT PK_TOL_UPDATE_CONTA PRIMARY KEY (BDCODEMP, BDCHAVELAN)
);
