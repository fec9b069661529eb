/* The key service of the service entries: for each company and worker, the highest entry code
   handed out so far. */
CREATE TABLE KRH_BASE_TSERVTERC_CHAVE (
  BDCODEMP       INTEGER NOT NULL,
  BDCODTER       INTEGER NOT NULL,
  BDULTCODSERV   INTEGER NOT NULL,
  CONSTRAINT PK_KRH_BASE_TSERVTERC_CHAVE PRIMARY KEY (BDCODEMP, BDCODTER)
);

SET TERM ^ ;
/* Reserves PTOTAL consecutive entry codes of company PEMP and worker PTER, above every code stored
   in KRH_BASE_TSERVTERC and every code handed out before, and answers the first of them. The
   reservation commits on its own (an autonomous transaction), whatever becomes of the caller's
   transaction, so a code is never handed out twice: two callers at once meet on the row of the
   company and worker, and the second one gets a lock or update conflict and asks again. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_SERVTERC (PEMP INTEGER, PTER INTEGER, PTOTAL INTEGER)
RETURNS (BDCODSERV INTEGER)
AS
DECLARE VARIABLE GRAVADO INTEGER;
DECLARE VARIABLE ULTIMO INTEGER;
BEGIN
  IF (PTOTAL IS NULL OR PTOTAL < 1) THEN PTOTAL = 1;
  IN AUTONOMOUS TRANSACTION DO
  BEGIN
    SELECT COALESCE(MAX(S.BDCODSERV), 0) FROM KRH_BASE_TSERVTERC S
     WHERE S.BDCODEMP = :PEMP AND S.BDCODTER = :PTER INTO :GRAVADO;
    ULTIMO = NULL;
    UPDATE KRH_BASE_TSERVTERC_CHAVE C SET C.BDULTCODSERV = MAXVALUE(C.BDULTCODSERV, :GRAVADO) + :PTOTAL
     WHERE C.BDCODEMP = :PEMP AND C.BDCODTER = :PTER
     RETURNING C.BDULTCODSERV INTO :ULTIMO;
    IF (ULTIMO IS NULL) THEN
    BEGIN
      ULTIMO = GRAVADO + PTOTAL;
      INSERT INTO KRH_BASE_TSERVTERC_CHAVE (BDCODEMP, BDCODTER, BDULTCODSERV) VALUES (:PEMP, :PTER, :ULTIMO);
    END
  END
  BDCODSERV = ULTIMO - PTOTAL + 1;
  SUSPEND;
END^
SET TERM ; ^
