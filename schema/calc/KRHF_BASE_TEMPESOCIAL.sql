/* A company's eSocial parameters by competence month (the month of its registration row,
   BDREFEMP): BDCODCLATRI, its tax classification. */
CREATE TABLE KRHF_BASE_TEMPESOCIAL (
  BDCODEMP     INTEGER NOT NULL,
  BDREFEMP     INTEGER NOT NULL,
  BDCODCLATRI  INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPESOCIAL PRIMARY KEY (BDCODEMP, BDREFEMP)
);
