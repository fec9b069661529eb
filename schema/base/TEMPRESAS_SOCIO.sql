/* A company's partners: each with the competence months of entry and exit (BDREFINISOC,
   BDREFFIMSOC; an exit of 0 or null: still a partner) and whether the partner is an owner-partner
   (BDPROPRIETARIOSOC "TRUE"/"FALSE"), who takes a pro-labore. The partner answering for the
   company before eSocial is marked by BDRESPONSAVELSOC "TRUE"/"FALSE"; BDCGCCEISOC is the partner's
   own CPF, BDCPFRESPLEGALSOC the CPF of the legal representative who answers in the partner's
   place (when filled), with the phone, fax and mobile numbers and their area codes, and the
   e-mail. */
CREATE TABLE TEMPRESAS_SOCIO (
  BDCODEMP           INTEGER NOT NULL,
  BDCODSOC           INTEGER NOT NULL,
  BDNOMSOC           VARCHAR(100),
  BDPROPRIETARIOSOC  DM_BOOL,
  BDREFINISOC        INTEGER,
  BDREFFIMSOC        INTEGER,
  BDRESPONSAVELSOC   DM_BOOL,
  BDCGCCEISOC        VARCHAR(20),
  BDCPFRESPLEGALSOC  VARCHAR(20),
  BDDDDSOC           INTEGER,
  BDTELRESSOC        VARCHAR(20),
  BDDDDFAXSOC        INTEGER,
  BDFAXSOC           VARCHAR(20),
  BDDDCELSOC         INTEGER,
  BDTELCELSOC        VARCHAR(20),
  BDEMAILSOC         VARCHAR(100),
  CONSTRAINT PK_TEMPRESAS_SOCIO PRIMARY KEY (BDCODEMP, BDCODSOC)
);

/* The partners of each company at the session's competence month (USER_SESSION W_ANOMES): those
   who entered at or before it (no entry month: from the start) and had not left before it (an
   exit of 0 or null: still a partner). Without a competence set, every partner. */
CREATE VIEW VW_EMPRESAS_TSOC_REF (BDCODEMP, BDCODSOC, BDNOMSOC, BDPROPRIETARIOSOC, BDREFINISOC,
  BDREFFIMSOC, BDRESPONSAVELSOC, BDCGCCEISOC, BDCPFRESPLEGALSOC, BDDDDSOC, BDTELRESSOC, BDDDDFAXSOC,
  BDFAXSOC, BDDDCELSOC, BDTELCELSOC, BDEMAILSOC) AS
SELECT S.BDCODEMP, S.BDCODSOC, S.BDNOMSOC, S.BDPROPRIETARIOSOC, S.BDREFINISOC, S.BDREFFIMSOC,
       S.BDRESPONSAVELSOC, S.BDCGCCEISOC, S.BDCPFRESPLEGALSOC, S.BDDDDSOC, S.BDTELRESSOC,
       S.BDDDDFAXSOC, S.BDFAXSOC, S.BDDDCELSOC, S.BDTELCELSOC, S.BDEMAILSOC
FROM TEMPRESAS_SOCIO S
WHERE COALESCE(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') = ''
   OR (COALESCE(S.BDREFINISOC, 0) <= CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER)
       AND (S.BDREFFIMSOC IS NULL OR S.BDREFFIMSOC = 0
            OR S.BDREFFIMSOC >= CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER)));

SET TERM ^ ;
/* The number of owner-partners of each company at the competence PREF: partners marked as owners
   who entered at or before PREF and had not left before it; 0 for a company without any. PFILTRO:
   a condition on the company table (alias EMP, e.g. "EMP.BDCODEMP = 5"); null or blank for every
   company. */
CREATE OR ALTER PROCEDURE SP_SOCIOPROPRIETARIO (PFILTRO VARCHAR(4000), PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDNROPROPSOC INTEGER)
AS
DECLARE VARIABLE WSQL VARCHAR(8000);
BEGIN
  WSQL = 'SELECT EMP.BDCODEMP, (SELECT COUNT(*) FROM TEMPRESAS_SOCIO S WHERE S.BDCODEMP = EMP.BDCODEMP '
      || 'AND UPPER(COALESCE(S.BDPROPRIETARIOSOC, ''FALSE'')) = ''TRUE'' AND COALESCE(S.BDREFINISOC, 0) <= :REF '
      || 'AND (S.BDREFFIMSOC IS NULL OR S.BDREFFIMSOC = 0 OR S.BDREFFIMSOC >= :REF)) FROM TEMPRESAS EMP';
  IF (COALESCE(TRIM(PFILTRO), '') <> '') THEN WSQL = WSQL || ' WHERE ' || PFILTRO;
  FOR EXECUTE STATEMENT (WSQL) (REF := PREF)
      INTO :BDCODEMP, :BDNROPROPSOC
  DO SUSPEND;
END^
SET TERM ; ^

/* The partners of each company at the session's competence month (the rows of
   VW_EMPRESAS_TSOC_REF) as the company reports read them: code and name, the first partner being
   the lowest code. */
CREATE VIEW VWGR_QEV_EMPRESAS_SOCIOS (BDCODEMP, BDCODSOC, BDNOMSOC, BDPROPRIETARIOSOC) AS
SELECT S.BDCODEMP, S.BDCODSOC, S.BDNOMSOC, S.BDPROPRIETARIOSOC
FROM VW_EMPRESAS_TSOC_REF S;
