/* A company's union-contribution guide (GRCS) settings by competence month: the employer union it
   pays (BDCODSINPAT, KRHF_BASE_TSINDPATRONAL). A row holds from BDREFEMP until the month before
   the company's next row. */
CREATE TABLE KRHF_BASE_TEMPGRCS (
  BDCODEMP     INTEGER NOT NULL,
  BDREFEMP     INTEGER NOT NULL,
  BDCODSINPAT  INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPGRCS PRIMARY KEY (BDCODEMP, BDREFEMP)
);
