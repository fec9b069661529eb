/* Bank account and payment mode of an autonomous worker by competence month (bank TBANCOS, branch
   TBANCOS_AG with the bank; the PIX key and its type for payments by PIX). A row holds from
   BDREFTERC until the next row of the same worker. */
CREATE TABLE KRHF_BASE_TTERC_BANCO (
  BDCODTER               INTEGER NOT NULL,
  BDREFTERC              INTEGER NOT NULL,
  BDCODBAN               INTEGER,
  BDCODAG                INTEGER,
  BDCTADEPTER            VARCHAR(20),
  BDDIGCTADEPTER         VARCHAR(5),
  BDTIPOCTATER           INTEGER,
  BDMODOPAGTOTER         INTEGER,
  BDMODOPAGTOTERPIXTPCH  INTEGER,
  BDMODOPAGTOTERPIXCH    VARCHAR(100),
  CONSTRAINT PK_KRHF_BASE_TTERC_BANCO PRIMARY KEY (BDCODTER, BDREFTERC)
);
/* Each autonomous worker's bank row in force at the session's competence month (USER_SESSION
   W_ANOMES, yyyymm; without one, the latest row). */
CREATE VIEW VW_KRHF_BASE_TTERC_BANCO AS
SELECT B.*
FROM KRHF_BASE_TTERC_BANCO B
WHERE B.BDREFTERC = (
  SELECT MAX(X.BDREFTERC) FROM KRHF_BASE_TTERC_BANCO X
  WHERE X.BDCODTER = B.BDCODTER
    AND X.BDREFTERC <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
