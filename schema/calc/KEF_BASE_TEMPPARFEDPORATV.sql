/* A company's federal tax parameters by activity, by competence month (a row holds from BDREFEMP
   until the month before the company's next row): BDSERVICO "TRUE" when the company's activity is
   the provision of services. */
CREATE TABLE KEF_BASE_TEMPPARFEDPORATV (
  BDCODEMP   INTEGER NOT NULL,
  BDREFEMP   INTEGER NOT NULL,
  BDSERVICO  DM_BOOL,
  CONSTRAINT PK_KEF_BASE_TEMPPARFEDPORATV PRIMARY KEY (BDCODEMP, BDREFEMP)
);
