/* A company's eSocial parameters by competence month (the month of its registration row,
   BDREFEMP): BDCODCLATRI, its tax classification; BDESCOOPERATIVA and BDESCONSTRUTORA, the kind
   of cooperative and of construction company it is (0 none); BDAPURAT and BDAPUFAP, 1 when its
   accident rate (RAT) and FAP factor are set by a process of its own, else 0; the FGTS choices of
   the employer record (BDESFGTSFIN financing, BDESDEBAUTFGTS automatic debit, BDESAGERECFGTS
   scheduled collection, BDESSMSRESP text messages to the responsible person, "TRUE"/"FALSE");
   BDACINTISENMULTA the agreement that exempts it from fines, BDSOCOSTCONTAPART the kind of
   partnership it is part of, BDINDSITESPECIAL its special situation (0 none). A row holds from
   BDREFEMP until the month before the company's next row. BDINDCCONTRAAPRENDIZ: how the company
   meets its apprentice quota (3: it hires apprentices itself). */
CREATE TABLE KRHF_BASE_TEMPESOCIAL (
  BDCODEMP           INTEGER NOT NULL,
  BDREFEMP           INTEGER NOT NULL,
  BDCODCLATRI        INTEGER,
  BDESCOOPERATIVA    INTEGER,
  BDESCONSTRUTORA    INTEGER,
  BDAPURAT           INTEGER,
  BDAPUFAP           INTEGER,
  BDESFGTSFIN        DM_BOOL,
  BDESDEBAUTFGTS     DM_BOOL,
  BDESAGERECFGTS     DM_BOOL,
  BDESSMSRESP        DM_BOOL,
  BDACINTISENMULTA   INTEGER,
  BDSOCOSTCONTAPART  INTEGER,
  BDINDSITESPECIAL   INTEGER,
  BDINDCCONTRAAPRENDIZ INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPESOCIAL PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's eSocial parameters in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_BASE_TEMPESOCIAL AS
SELECT E.*
FROM KRHF_BASE_TEMPESOCIAL E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPESOCIAL X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
