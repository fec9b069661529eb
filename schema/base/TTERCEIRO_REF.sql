/* A third party's data by competence month (BDREFEMP, yyyymm): a row holds from its month until
   the month before the next row of the same third party. */
CREATE TABLE TTERCEIRO_REF (
  BDCODTER   INTEGER NOT NULL,
  BDREFEMP   INTEGER NOT NULL,
  BDNOMETER  VARCHAR(100),
  CONSTRAINT PK_TTERCEIRO_REF PRIMARY KEY (BDCODTER, BDREFEMP)
);
