/* Age bands of a health-plan agreement: the monthly fee by the member's age (BDIDADE, the age from
   which the band applies) per plan, operator, agreement and the competence month from which the
   band table applies (BDREF), in the band's order. BDTIPO 1 is a fee recorded from an import
   without age (BDIDADE empty); 0 or empty, a band entered as such. */
CREATE TABLE KRH_BASE_FAIXAS_CONVENIOS (
  BDCODCONVENIO    INTEGER NOT NULL,
  BDCODOPERADORA   INTEGER NOT NULL,
  BDCODPLACONVSAU  INTEGER NOT NULL,
  BDORDEM          INTEGER NOT NULL,
  BDREF            INTEGER NOT NULL,
  BDTIPO           INTEGER,
  BDIDADE          INTEGER,
  BDVALOR          DOUBLE PRECISION,
  CONSTRAINT PK_KRH_BASE_FAIXAS_CONVENIOS PRIMARY KEY (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDREF, BDORDEM)
);

SET TERM ^ ;
/* The age bands each company applies in the competence month PREF: the health-plan plan the company
   is linked to at PREF (KRHF_BASE_TEMPVINC, latest row not after it) and, per operator and
   agreement of that plan, the band table of the latest month not after PREF. PEMP: a condition our
   managers write on the plain column BDCODEMP; null or blank for every company. Ordered by
   company, operator, agreement and age. */
CREATE OR ALTER PROCEDURE SP_KRH_FAIXAS_PLANO_SAUDE (PEMP VARCHAR(4000), PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODPLACONVSAU INTEGER, BDCODOPERADORA INTEGER, BDCODCONVENIO INTEGER,
         BDORDEM INTEGER, BDREF INTEGER, BDTIPO INTEGER, BDIDADE INTEGER, BDVALOR DOUBLE PRECISION)
AS
DECLARE VARIABLE WSQL VARCHAR(8191);
DECLARE VARIABLE WPLANO INTEGER;
BEGIN
  WSQL = 'select EMP.BDCODEMP, EMP.BDCODPLACONVSAU from (select E.BDCODEMP, E.BDCODPLACONVSAU '
      || 'from KRHF_BASE_TEMPVINC E where E.BDREFEMP = (select max(X.BDREFEMP) from KRHF_BASE_TEMPVINC X '
      || 'where X.BDCODEMP = E.BDCODEMP and X.BDREFEMP <= ' || PREF || ')) EMP where EMP.BDCODPLACONVSAU > 0';
  IF (TRIM(COALESCE(PEMP, '')) <> '') THEN WSQL = WSQL || ' and (' || PEMP || ')';
  WSQL = WSQL || ' order by EMP.BDCODEMP';
  FOR EXECUTE STATEMENT WSQL INTO :BDCODEMP, :WPLANO
  DO
    FOR SELECT F.BDCODPLACONVSAU, F.BDCODOPERADORA, F.BDCODCONVENIO, F.BDORDEM, F.BDREF,
               COALESCE(F.BDTIPO, 0), F.BDIDADE, F.BDVALOR
        FROM KRH_BASE_FAIXAS_CONVENIOS F
        WHERE F.BDCODPLACONVSAU = :WPLANO
          AND F.BDREF = (SELECT MAX(X.BDREF) FROM KRH_BASE_FAIXAS_CONVENIOS X
                         WHERE X.BDCODPLACONVSAU = F.BDCODPLACONVSAU AND X.BDCODOPERADORA = F.BDCODOPERADORA
                           AND X.BDCODCONVENIO = F.BDCODCONVENIO AND X.BDREF <= :PREF)
        ORDER BY F.BDCODOPERADORA, F.BDCODCONVENIO, F.BDIDADE
        INTO :BDCODPLACONVSAU, :BDCODOPERADORA, :BDCODCONVENIO, :BDORDEM, :BDREF, :BDTIPO, :BDIDADE, :BDVALOR
    DO
      SUSPEND;
END^
SET TERM ; ^
