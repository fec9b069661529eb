/* Pay items of a company for the accounting module: BDSUMSALSER "TRUE" sums the pay item into the
   salaries-and-services total; BDCODSER, when above 0, is the account the pay item is also posted
   to on a line of its own (only for flagged pay items). */
CREATE TABLE KRH_EMP_CONF_KCON_VERBAS (
  BDCODEMP     INTEGER NOT NULL,
  BDCODVER     INTEGER NOT NULL,
  BDCODSER     INTEGER,
  BDSUMSALSER  DM_BOOL,
  CONSTRAINT PK_KRH_EMP_CONF_KCON_VERBAS PRIMARY KEY (BDCODEMP, BDCODVER)
);
