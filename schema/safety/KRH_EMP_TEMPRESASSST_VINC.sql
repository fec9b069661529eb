/* The one service company of an employer, with the options of the link for admissions,
   dismissals and optional accident reports. */
CREATE TABLE KRH_EMP_TEMPRESASSST_VINC (
  BDCODEMP           INTEGER NOT NULL,
  BDCODEMPSST        INTEGER,
  BDADMISSAO         INTEGER,
  BDCATFACULTATIVAS  INTEGER,
  BDDEMISSAO         INTEGER,
  CONSTRAINT PK_KRH_EMP_TEMPRESASSST_VINC PRIMARY KEY (BDCODEMP)
);
