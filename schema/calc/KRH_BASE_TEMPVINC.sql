/* A company's HR links by competence month: the function plan it uses (BDCODPLAFUC). A row holds
   from BDREFEMP until the month before the company's next row. */
CREATE TABLE KRH_BASE_TEMPVINC (
  BDCODEMP     INTEGER NOT NULL,
  BDREFEMP     INTEGER NOT NULL,
  BDCODPLAFUC  INTEGER,
  CONSTRAINT PK_KRH_BASE_TEMPVINC PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's row in force at the session's competence month (USER_SESSION W_ANOMES): the
   latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRH_BASE_TEMPVINC AS
SELECT E.*
FROM KRH_BASE_TEMPVINC E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRH_BASE_TEMPVINC X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
