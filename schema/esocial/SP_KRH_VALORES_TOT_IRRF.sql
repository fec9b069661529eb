/* The stored eSocial events of a company (PEMPRESA), competence month (PREF, yyyymm) and event
   type (PTIPO, a kind of KRH_ESOCIAL_TTIPO_ARQ; 41 the S-5002 totaliser), one row per stored event
   with its worker (employee BDCODCOL and autonomous worker BDCODTER, 0 when none), its code, its
   XML as stored and its version (BDVERSAO, 1 when none was recorded). PVERSAO selects the
   versions: 0 or less every stored version, n only the versions from n on. Rows come per worker
   (employee, then autonomous worker), each worker's newest version first (the higher version, then
   the later stored event), so that a reader that takes the first row of each worker reads the
   newest one. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRH_VALORES_TOT_IRRF (PEMPRESA INTEGER, PREF INTEGER, PTIPO INTEGER, PVERSAO INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDCODTER INTEGER, BDCODIGO INTEGER, BDREFARQ INTEGER,
  BDVERSAO INTEGER, BDXML BLOB SUB_TYPE BINARY)
AS
BEGIN
  FOR SELECT A.BDCODEMP, COALESCE(A.BDCODCOL, 0), COALESCE(A.BDCODTER, 0), A.BDCODIGO, A.BDREFARQ,
             COALESCE(A.BDVERSAO, 1), A.BDXML
        FROM KRH_ESOCIAL_TARQUIVO A
       WHERE A.BDCODEMP = :PEMPRESA AND A.BDREFARQ = :PREF AND A.BDCODTIPO = :PTIPO
         AND (COALESCE(:PVERSAO, 0) <= 0 OR COALESCE(A.BDVERSAO, 1) >= :PVERSAO)
       ORDER BY COALESCE(A.BDCODCOL, 0), COALESCE(A.BDCODTER, 0), COALESCE(A.BDVERSAO, 1) DESC, A.BDCODIGO DESC
        INTO :BDCODEMP, :BDCODCOL, :BDCODTER, :BDCODIGO, :BDREFARQ, :BDVERSAO, :BDXML
  DO
    SUSPEND;
END^
SET TERM ; ^
