/* A company's general tax parameters by competence month (BDREFEMP): BDCODCONFBLOCOP, the
   configuration of its contribution on gross revenue (above 0: the employer's social-security
   contribution on payroll is replaced by the one on revenue; 0 or null: not replaced). */
CREATE TABLE KEF_BASE_TEMPPARGER (
  BDCODEMP         INTEGER NOT NULL,
  BDREFEMP         INTEGER NOT NULL,
  BDCODCONFBLOCOP  INTEGER,
  CONSTRAINT PK_KEF_BASE_TEMPPARGER PRIMARY KEY (BDCODEMP, BDREFEMP)
);
