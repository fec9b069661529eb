/* The takers' sums (KRHF_TOM_*) are worked out once per month and transaction, not once per row.
   The first write of a month's rows in a transaction (any row of either form but a whole one
   stored first, or one of a normal or intermittent month that holds no split rows:
   KRHF_SP_CONFERE_FORMA_FOLHA, under the month's lock) takes the month's sums out
   and lists the month here; every later row of it in the transaction writes no sums. The
   transaction's own reads take the listed months' sums from their rows at that moment (the
   relations' third part, through KRHF_SP_TOM_<kind>_MES_SOMA and _VERBAS_SOMA); other
   transactions go on reading the sums last committed; at commit the listed months' sums are
   worked out from their rows and stored. A row here lives as long as its transaction: BDTIPO is
   the kind of payroll (0 normal, 1 complementary, 2 intermittent, 3 intermittent complement),
   BDPAGAMENTO the complement's payment date as yyyymmdd (0 for the others) and BDDATAPAGFC the
   same date (empty for the others). */
CREATE GLOBAL TEMPORARY TABLE KRHF_TOM_PENDENTE (
  BDTIPO       SMALLINT NOT NULL,
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDREF        INTEGER NOT NULL,
  BDPAGAMENTO  INTEGER NOT NULL,
  BDDATAPAGFC  DATE,
  CONSTRAINT PK_KRHF_TOM_PENDENTE PRIMARY KEY (BDCODEMP, BDCODCOL, BDREF, BDTIPO, BDPAGAMENTO)
) ON COMMIT DELETE ROWS;

SET TERM ^ ;
/* Opens the sums of one month of kind PTIPO for this transaction: takes them out (the relations
   read the month from its rows for this transaction until it commits) and lists the month. Called
   under the month's lock, once per month and transaction. */
CREATE OR ALTER PROCEDURE KRHF_SP_TOM_SOMA_ABRE (PTIPO SMALLINT, PEMP INTEGER, PCOL INTEGER, PREF INTEGER,
                                                PDATAPAG DATE)
AS
DECLARE WSOMA INTEGER;
BEGIN
  WSOMA = RDB$SET_CONTEXT('USER_TRANSACTION', 'KRHF_TOM_SOMA', '1');
  IF (PTIPO = 0) THEN
  BEGIN
    DELETE FROM KRHF_TOM_NORMAL_MES S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF;
    DELETE FROM KRHF_TOM_NORMAL_VERBAS S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF;
  END
  ELSE IF (PTIPO = 1) THEN
  BEGIN
    DELETE FROM KRHF_TOM_COMP_MES S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF
                                      AND S.BDDATAPAGFC = :PDATAPAG;
    DELETE FROM KRHF_TOM_COMP_VERBAS S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF
                                         AND S.BDDATAPAGFC = :PDATAPAG;
  END
  ELSE IF (PTIPO = 2) THEN
  BEGIN
    DELETE FROM KRHF_TOM_INT_MES S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF;
    DELETE FROM KRHF_TOM_INT_VERBAS S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF;
  END
  ELSE
  BEGIN
    DELETE FROM KRHF_TOM_COMPINT_MES S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF
                                         AND S.BDDATAPAGFC = :PDATAPAG;
    DELETE FROM KRHF_TOM_COMPINT_VERBAS S WHERE S.BDCODEMP = :PEMP AND S.BDCODCOL = :PCOL AND S.BDREFFN = :PREF
                                            AND S.BDDATAPAGFC = :PDATAPAG;
  END
  WSOMA = RDB$SET_CONTEXT('USER_TRANSACTION', 'KRHF_TOM_SOMA', NULL);
  UPDATE OR INSERT INTO KRHF_TOM_PENDENTE (BDTIPO, BDCODEMP, BDCODCOL, BDREF, BDPAGAMENTO, BDDATAPAGFC)
  VALUES (:PTIPO, :PEMP, :PCOL, :PREF,
          COALESCE(EXTRACT(YEAR FROM :PDATAPAG) * 10000 + EXTRACT(MONTH FROM :PDATAPAG) * 100
                   + EXTRACT(DAY FROM :PDATAPAG), 0), :PDATAPAG)
  MATCHING (BDCODEMP, BDCODCOL, BDREF, BDTIPO, BDPAGAMENTO);
  WSOMA = RDB$SET_CONTEXT('USER_TRANSACTION', 'KRHF_TOM_PENDENTE', '1');
  WHEN ANY DO
  BEGIN
    WSOMA = RDB$SET_CONTEXT('USER_TRANSACTION', 'KRHF_TOM_SOMA', NULL);
    EXCEPTION;
  END
END^

/* Works out and stores the sums of every month this transaction opened. */
CREATE OR ALTER PROCEDURE KRHF_SP_TOM_SOMA_FECHA
AS
DECLARE WTIPO SMALLINT;
DECLARE WEMP INTEGER;
DECLARE WCOL INTEGER;
DECLARE WREF INTEGER;
DECLARE WDATAPAG DATE;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'KRHF_TOM_PENDENTE') IS NULL) THEN
    EXIT;
  FOR SELECT P.BDTIPO, P.BDCODEMP, P.BDCODCOL, P.BDREF, P.BDDATAPAGFC FROM KRHF_TOM_PENDENTE P
      INTO :WTIPO, :WEMP, :WCOL, :WREF, :WDATAPAG DO
  BEGIN
    IF (WTIPO = 0) THEN
    BEGIN
      EXECUTE PROCEDURE KRHF_SP_TOM_NORMAL_MES(:WEMP, :WCOL, :WREF);
      EXECUTE PROCEDURE KRHF_SP_TOM_NORMAL_VERBAS(:WEMP, :WCOL, :WREF);
    END
    ELSE IF (WTIPO = 1) THEN
    BEGIN
      EXECUTE PROCEDURE KRHF_SP_TOM_COMP_MES(:WEMP, :WCOL, :WREF, :WDATAPAG);
      EXECUTE PROCEDURE KRHF_SP_TOM_COMP_VERBAS(:WEMP, :WCOL, :WREF, :WDATAPAG);
    END
    ELSE IF (WTIPO = 2) THEN
    BEGIN
      EXECUTE PROCEDURE KRHF_SP_TOM_INT_MES(:WEMP, :WCOL, :WREF);
      EXECUTE PROCEDURE KRHF_SP_TOM_INT_VERBAS(:WEMP, :WCOL, :WREF);
    END
    ELSE
    BEGIN
      EXECUTE PROCEDURE KRHF_SP_TOM_COMPINT_MES(:WEMP, :WCOL, :WREF, :WDATAPAG);
      EXECUTE PROCEDURE KRHF_SP_TOM_COMPINT_VERBAS(:WEMP, :WCOL, :WREF, :WDATAPAG);
    END
  END
END^

/* The sums of the months a transaction wrote are stored as it commits (in a two-phase commit, as it
   is prepared). */
CREATE OR ALTER TRIGGER TRG_KRHF_TOM_SOMA_FECHA
ACTIVE ON TRANSACTION COMMIT POSITION 32000
AS
BEGIN
  EXECUTE PROCEDURE KRHF_SP_TOM_SOMA_FECHA;
END^
SET TERM ; ^
