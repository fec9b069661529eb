/* An employee's payroll of a month is stored in one form only: whole (KRHF_EMP_TFOLHANORMAL with its
   pay items KRHF_EMP_TVERBAFN; a complementary payroll in KRHF_EMP_TFOLHACOMP; the intermittent
   payroll in KRHF_EMP_TFOLHAINT with KRHF_EMP_TVERBAINT, its complement in KRHF_EMP_TFOLHACOMPINT) or
   split by service taker (KRHF_EMP_TFOLHATOMADOR with KRHF_EMP_TVERBATOMADOR; KRHF_EMP_TFOLTOMCOMP;
   KRHF_EMP_TFOLHATOMINT with KRHF_EMP_TVERBATOMINT; KRHF_EMP_TFOLTOMCOMPINT). A month in both forms
   would be read twice by every reader that takes both, so a row of one form is refused for a month
   that holds the other, whoever writes it: a recalculation that changes the form deletes the old
   rows first. */
CREATE EXCEPTION E_KRH_FOLHA_OUTRA_FORMA 'A folha do colaborador já está gravada na outra forma.';
CREATE EXCEPTION E_KRH_FOLHA_EM_GRAVACAO 'A folha do colaborador está sendo gravada em outra conexão.';

/* One row per payroll month stored (it goes with the month's last row, KRHF_SP_TOM_SOMA_FECHA),
   written by each transaction that stores a row of the month in either form: BDTIPO 0 the normal payroll, 1 a complementary payroll, 2 the
   intermittent payroll, 3 an intermittent complement; BDPAGAMENTO the complement's payment date
   (yyyymmdd), 0 for the normal and intermittent payrolls; BDTRANSACAO the last transaction that
   wrote it; BDFORMA the form that transaction was found to be writing (0 whole, or a normal or
   intermittent month found with no split rows at its first deletion or change; 1 split by service
   taker; empty before its first insert), so its later rows of that form are not looked at again.
   Two transactions storing one month at once both write its row, so the second meets the first's
   uncommitted write and is refused: the form check, which cannot see the other's uncommitted rows,
   never lets both forms in. */
CREATE TABLE KRHF_FORMA_FOLHA_TRAVA (
  BDTIPO       SMALLINT NOT NULL,
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDREF        INTEGER NOT NULL,
  BDPAGAMENTO  INTEGER NOT NULL,
  BDTRANSACAO  BIGINT,
  BDFORMA      SMALLINT,
  CONSTRAINT PK_KRHF_FORMA_FOLHA_TRAVA PRIMARY KEY (BDCODEMP, BDCODCOL, BDREF, BDTIPO, BDPAGAMENTO)
);

SET TERM ^ ;
/* Raises E_KRH_FOLHA_OUTRA_FORMA when the payroll of PEMP, PCOL and the month PREF (yyyymm) is
   stored in the other form than the one being written (PTOMADOR 1: split by service taker, 0:
   whole). PDATAPAGFC null: the normal payroll (PINTERMITENTE 1: the intermittent one); else the
   complementary payroll of the month paid on that date (PINTERMITENTE 1: the intermittent
   complement). The message names the employee, the month and the form already stored.
   Before looking, the month's row of KRHF_FORMA_FOLHA_TRAVA is written once per transaction; when
   another transaction is storing the same month at this moment (its write not yet committed), or
   committed a write of it that this transaction's snapshot does not see, E_KRH_FOLHA_EM_GRAVACAO
   is raised instead, unless the other form is already to be seen.
   PTOMADOR null takes the month's row alone, without the form check: every write of a month's
   rows of either form (an insert, an update of any column, a delete, both months of a moved row)
   takes it, and the first such write of the month in a transaction lists it in KRHF_TOM_PENDENTE
   (its whole header's net worked out once, at commit) and opens the month's takers' sums for it
   (worked out once, at commit; a normal or intermittent month with no split rows has none to
   open), so two transactions never
   keep them against each other's unseen rows: the second one is refused with
   E_KRH_FOLHA_EM_GRAVACAO. PLINHATOMADOR 1 (with PTOMADOR null) says the row deleted or changed
   in place is a service taker's: its month holds split rows, so its sums are opened without
   looking for them, and where it holds no whole row it is found split, as a split row stored would
   find it. */
CREATE OR ALTER PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA (PEMP INTEGER, PCOL INTEGER, PREF INTEGER,
                                                      PTOMADOR INTEGER, PDATAPAGFC DATE,
                                                      PINTERMITENTE INTEGER, PLINHATOMADOR SMALLINT = 0)
AS
DECLARE VARIABLE WTIPO SMALLINT;
DECLARE VARIABLE WPAGAMENTO INTEGER = 0;
DECLARE VARIABLE WVERSAO BIGINT;
DECLARE VARIABLE WFORMA SMALLINT;
DECLARE VARIABLE WNOSSA INTEGER = 0;
DECLARE VARIABLE WABRE INTEGER = 0;
DECLARE VARIABLE WTOMADA INTEGER = 0;
DECLARE VARIABLE WPROCURA INTEGER = 0;
DECLARE VARIABLE WOLHA SMALLINT;
DECLARE VARIABLE WFORMALINHA SMALLINT;
DECLARE VARIABLE WEMGRAVACAO INTEGER = 0;
DECLARE VARIABLE WOUTRA INTEGER = 0;
DECLARE VARIABLE WNOME VARCHAR(200);
DECLARE VARIABLE WFOLHA VARCHAR(100);
DECLARE VARIABLE WJA VARCHAR(30);
DECLARE VARIABLE WNOVA VARCHAR(30);
DECLARE VARIABLE WMES VARCHAR(7);
BEGIN
  WTIPO = IIF(PINTERMITENTE = 1, 2, 0) + IIF(PDATAPAGFC IS NULL, 0, 1);
  IF (PDATAPAGFC IS NOT NULL) THEN
    WPAGAMENTO = EXTRACT(YEAR FROM PDATAPAGFC) * 10000 + EXTRACT(MONTH FROM PDATAPAGFC) * 100
                 + EXTRACT(DAY FROM PDATAPAGFC);
  /* The form written with the month's row when this transaction takes it: the one being stored; for
     a deletion or a change in place of a normal or intermittent month's row, the row's own form,
     until the month is looked at below (so that the row is written once when that form is all it
     holds). */
  WFORMALINHA = PTOMADOR;
  IF (PTOMADOR IS NULL AND PDATAPAGFC IS NULL) THEN
    WFORMALINHA = IIF(PLINHATOMADOR = 1, 1, 0);
  /* The row's version written by this transaction: every later row of the month in it writes
     nothing more, and one of the form already found reads nothing more either (the pay items and
     split headers of the normal and intermittent payrolls look for that case in their own
     trigger, and do not call this procedure then). */
  BEGIN
    SELECT T.RDB$RECORD_VERSION, T.BDFORMA FROM KRHF_FORMA_FOLHA_TRAVA T
    WHERE T.BDCODEMP = :PEMP AND T.BDCODCOL = :PCOL AND T.BDREF = :PREF AND T.BDTIPO = :WTIPO
      AND T.BDPAGAMENTO = :WPAGAMENTO
    INTO :WVERSAO, :WFORMA;
    IF (ROW_COUNT = 0) THEN
    BEGIN
      INSERT INTO KRHF_FORMA_FOLHA_TRAVA (BDTIPO, BDCODEMP, BDCODCOL, BDREF, BDPAGAMENTO, BDTRANSACAO, BDFORMA)
      VALUES (:WTIPO, :PEMP, :PCOL, :PREF, :WPAGAMENTO, CURRENT_TRANSACTION, :WFORMALINHA);
      WABRE = IIF(PTOMADOR IS DISTINCT FROM 0, 1, 0);
      WTOMADA = 1;
    END
    ELSE IF (WVERSAO IS DISTINCT FROM CURRENT_TRANSACTION) THEN
    BEGIN
      UPDATE KRHF_FORMA_FOLHA_TRAVA T SET T.BDTRANSACAO = CURRENT_TRANSACTION, T.BDFORMA = :WFORMALINHA
      WHERE T.BDCODEMP = :PEMP AND T.BDCODCOL = :PCOL AND T.BDREF = :PREF AND T.BDTIPO = :WTIPO
        AND T.BDPAGAMENTO = :WPAGAMENTO;
      WABRE = IIF(PTOMADOR IS DISTINCT FROM 0, 1, 0);
      WTOMADA = 1;
    END
    ELSE IF (WFORMA = 0 AND PTOMADOR IS NULL AND PDATAPAGFC IS NULL) THEN
      /* A normal or intermittent month this transaction found with no split rows (a whole row
         stored, or its first deletion or change): only this transaction could have added any since,
         which would have made it split; nothing to sum. */
      EXIT;
    ELSE IF (WFORMA = 0 AND PTOMADOR IS NULL) THEN
    BEGIN
      /* A row of a complement this transaction has stored whole so far changed, deleted or added
         (a whole pay item of a complement takes no form of its own): the form is
         looked for again at the next insert, and the month's split rows, where an older database
         holds both forms, are summed at commit. */
      UPDATE KRHF_FORMA_FOLHA_TRAVA T SET T.BDFORMA = NULL
      WHERE T.BDCODEMP = :PEMP AND T.BDCODCOL = :PCOL AND T.BDREF = :PREF AND T.BDTIPO = :WTIPO
        AND T.BDPAGAMENTO = :WPAGAMENTO;
      WABRE = 1;
    END
    ELSE IF (PTOMADOR IS NULL OR WFORMA = PTOMADOR) THEN
      EXIT;
    ELSE
    BEGIN
      WNOSSA = 1;
      WABRE = IIF(WFORMA = 0, 1, 0);
    END
    WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK, GDSCODE UNIQUE_KEY_VIOLATION,
         GDSCODE NO_DUP DO
      WEMGRAVACAO = 1;
  END
  /* The month's takers' sums are worked out at commit, once, unless all this transaction writes of
     it so far is the whole form (which has none). A deletion or a change in place of a normal or
     intermittent month's whole row first looks for the month's split rows, as a whole row stored
     would: where there are none, nothing of the month is to be summed (the month's row, now this
     transaction's, keeps no other transaction from adding any), and the month is kept as written
     whole. A service taker's row deleted or changed in place opens them at once, and looks for whole
     rows as a split row stored would. */
  IF (WABRE = 1 AND PTOMADOR IS NULL AND PDATAPAGFC IS NULL) THEN
  BEGIN
    WABRE = IIF(PLINHATOMADOR = 1, 1, 0);
    WPROCURA = 1;
  END
  IF (WABRE = 1) THEN
    EXECUTE PROCEDURE KRHF_SP_TOM_LISTA(:WTIPO, :PEMP, :PCOL, :PREF, :PDATAPAGFC, 1);
  ELSE IF (WTOMADA = 1) THEN
    /* Every month whose row this transaction takes is listed, its sums not opened: at commit its
       whole header's net is worked out again, and its lock row goes if it holds no row any more. */
    EXECUTE PROCEDURE KRHF_SP_TOM_LISTA(:WTIPO, :PEMP, :PCOL, :PREF, :PDATAPAGFC, 0);
  IF (PTOMADOR IS NULL AND WEMGRAVACAO = 0 AND WPROCURA = 0) THEN
    EXIT;

  WOLHA = IIF(WPROCURA = 1, WFORMALINHA, PTOMADOR);
  IF (WOLHA IS NULL) THEN
    WOUTRA = 0;
  ELSE IF (PINTERMITENTE = 1) THEN
  BEGIN
    IF (PDATAPAGFC IS NULL AND WOLHA = 1) THEN
      WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHAINT F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                AND F.BDREFFN = :PREF)
                   OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBAINT V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                   AND V.BDREFFN = :PREF), 1, 0);
    ELSE IF (PDATAPAGFC IS NULL) THEN
      WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHATOMINT F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                   AND F.BDREFTOMADOR = :PREF)
                   OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBATOMINT V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                      AND V.BDREFTOMADOR = :PREF), 1, 0);
    ELSE IF (WOLHA = 1) THEN
      WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHACOMPINT F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                    AND F.BDREFFN = :PREF
                                                                    AND F.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
    ELSE
      /* The takers' pay items of this complement hang on no header row: they are looked for too. */
      WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLTOMCOMPINT F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                     AND F.BDREFTOMADOR = :PREF
                                                                     AND F.BDDATAPAGFC = :PDATAPAGFC)
                   OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBAFCTOMINT V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                      AND V.BDREFTOMADOR = :PREF
                                                                      AND V.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
  END
  ELSE IF (PDATAPAGFC IS NULL AND WOLHA = 1) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHANORMAL F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                 AND F.BDREFFN = :PREF)
                 OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBAFN V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                AND V.BDREFFN = :PREF), 1, 0);
  ELSE IF (PDATAPAGFC IS NULL) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHATOMADOR F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                  AND F.BDREFTOMADOR = :PREF)
                 OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBATOMADOR V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                     AND V.BDREFTOMADOR = :PREF), 1, 0);
  ELSE IF (WOLHA = 1) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHACOMP F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                               AND F.BDREFFN = :PREF AND F.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
  ELSE
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLTOMCOMP F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                AND F.BDREFTOMADOR = :PREF
                                                                AND F.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
  IF (WPROCURA = 1) THEN
  BEGIN
    /* The month holds the other form as well (a database written before the form rule): its form is
       not known, and its sums are open. */
    IF (WOUTRA = 1) THEN
    BEGIN
      UPDATE KRHF_FORMA_FOLHA_TRAVA T SET T.BDFORMA = NULL
      WHERE T.BDCODEMP = :PEMP AND T.BDCODCOL = :PCOL AND T.BDREF = :PREF AND T.BDTIPO = :WTIPO
        AND T.BDPAGAMENTO = :WPAGAMENTO;
      IF (WABRE = 0) THEN
        EXECUTE PROCEDURE KRHF_SP_TOM_LISTA(:WTIPO, :PEMP, :PCOL, :PREF, :PDATAPAGFC, 1);
    END
    EXIT;
  END
  IF (WOUTRA = 1 OR WEMGRAVACAO = 1) THEN
  BEGIN
    SELECT FIRST 1 TRIM(C.BDNOMCOL) FROM KRH_EMP_TCOLCON C WHERE C.BDCODEMP = :PEMP AND C.BDCODCOL = :PCOL
    INTO :WNOME;
    WMES = LPAD(MOD(PREF, 100), 2, '0') || '/' || (PREF / 100);
    IF (PDATAPAGFC IS NULL) THEN
      WFOLHA = 'normal de ' || WMES;
    ELSE
      WFOLHA = 'complementar de ' || WMES || ' paga em ' || LPAD(EXTRACT(DAY FROM PDATAPAGFC), 2, '0') || '/'
               || LPAD(EXTRACT(MONTH FROM PDATAPAGFC), 2, '0') || '/' || EXTRACT(YEAR FROM PDATAPAGFC);
    IF (PINTERMITENTE = 1 AND PDATAPAGFC IS NULL) THEN
      WFOLHA = 'intermitente de ' || WMES;
    ELSE IF (PINTERMITENTE = 1) THEN
      WFOLHA = 'complementar intermitente' || SUBSTRING(WFOLHA FROM 13);
    WNOME = 'Colaborador ' || PCOL || COALESCE(' - ' || NULLIF(WNOME, ''), '') || ' da empresa ' || PEMP;
    IF (WOUTRA = 0) THEN
      EXCEPTION E_KRH_FOLHA_EM_GRAVACAO
        WNOME || ': a folha ' || WFOLHA || ' está sendo gravada por outra conexão neste momento; grave-a novamente '
        || 'quando essa gravação terminar.';
    WJA = 'inteira';
    WNOVA = 'por tomador de serviço';
    IF (PTOMADOR <> 1) THEN
    BEGIN
      WJA = 'por tomador de serviço';
      WNOVA = 'inteira';
    END
    EXCEPTION E_KRH_FOLHA_OUTRA_FORMA
      WNOME || ': a folha ' || WFOLHA || ' já está gravada ' || WJA || ' e não pode ser gravada também ' || WNOVA || '.';
  END
  /* The month's row already this transaction's: the form now found. */
  IF (WNOSSA = 1) THEN
    UPDATE KRHF_FORMA_FOLHA_TRAVA T SET T.BDFORMA = :PTOMADOR
    WHERE T.BDCODEMP = :PEMP AND T.BDCODCOL = :PCOL AND T.BDREF = :PREF AND T.BDTIPO = :WTIPO
      AND T.BDPAGAMENTO = :WPAGAMENTO;
END^
SET TERM ; ^
