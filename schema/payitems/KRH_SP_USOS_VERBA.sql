/* A pay item that a stored calculation holds stays in the catalogue (KRH_BASE_TVERBAS): deleting
   it would take it out of the months already paid (their net pay, a bank file made again, the
   payslip and the income statement), so the database refuses it, whoever asks, naming the first
   calculations that hold it. */
CREATE EXCEPTION E_KRH_VERBA_EM_USO 'A verba está em cálculos gravados e não pode ser excluída.';

/* The stored rows of a pay item, by company, employee and month: the check below reads the first
   few of each kind of calculation through them without reading the others. */
CREATE INDEX IX_KRHF_TVERBAFN_USO ON KRHF_EMP_TVERBAFN (BDCODVER, BDCODEMP, BDCODCOL, BDREFFN);
CREATE INDEX IX_KRHF_TVERBATOMADOR_USO ON KRHF_EMP_TVERBATOMADOR (BDCODVER, BDCODEMP, BDCODCOL, BDREFTOMADOR);
CREATE INDEX IX_KRHF_TVERBAFC_USO ON KRHF_EMP_TVERBAFC (BDCODVER, BDCODEMP, BDCODCOL, BDREFFN);
CREATE INDEX IX_KRHF_TVERBAFCTOMADOR_USO ON KRHF_EMP_TVERBAFCTOMADOR (BDCODVER, BDCODEMP, BDCODCOL, BDREFTOMADOR);
CREATE INDEX IX_KRHF_TVERBAINT_USO ON KRHF_EMP_TVERBAINT (BDCODVER, BDCODEMP, BDCODCOL, BDREFFN);
CREATE INDEX IX_KRHF_TVERBATOMINT_USO ON KRHF_EMP_TVERBATOMINT (BDCODVER, BDCODEMP, BDCODCOL, BDREFTOMADOR);
CREATE INDEX IX_KRHF_TVERBAFCINT_USO ON KRHF_EMP_TVERBAFCINT (BDCODVER, BDCODEMP, BDCODCOL, BDREFFN);
CREATE INDEX IX_KRHF_TVERBAFCTOMINT_USO ON KRHF_EMP_TVERBAFCTOMINT (BDCODVER, BDCODEMP, BDCODCOL, BDREFTOMADOR);
CREATE INDEX IX_KRHF_TVERBAFA_USO ON KRHF_EMP_TVERBAFA (BDCODVER, BDCODEMP, BDCODCOL, BDDATAFA);
CREATE INDEX IX_KRHF_TVERBAAD_USO ON KRHF_EMP_TVERBAAD (BDCODVER, BDCODEMP, BDCODCOL, BDDATAAD);
CREATE INDEX IX_KRHF_TVERBA13_USO ON KRHF_EMP_TVERBA13 (BDCODVER, BDCODEMP, BDCODCOL, BDREF13);
CREATE INDEX IX_KRHF_TVERBAA13_USO ON KRHF_EMP_TVERBAA13 (BDCODVER, BDCODEMP, BDCODCOL, BDREFA13);
CREATE INDEX IX_KRHF_TVERBAC13_USO ON KRHF_EMP_TVERBAC13 (BDCODVER, BDCODEMP, BDCODCOL, BDREFC13);
CREATE INDEX IX_KRHF_TVERBAFE_USO ON KRHF_EMP_TVERBAFE (BDCODVER, BDCODEMP, BDCODCOL, BDINIPERAQUISFE);
CREATE INDEX IX_KRHF_ITEMS_CALCTERC_USO ON KRHF_BASE_ITEMS_CALCTERC (BDCODVER, BDCODEMP, BDCODTER, BDCODSERV);

SET TERM ^ ;
/* The stored calculations that hold the pay item PCODVER in the months PREFINI to PREFFIM (yyyymm;
   a null bound leaves that side open), at most PLIMITE of them, as the rows of one kind come by
   company, employee and month, the kinds in this order: the normal payroll whole
   and split by service taker, the complementary payroll, the intermittent payroll and its
   complement (each whole and split), the separate payroll, the salary advance, the 13th salary,
   its advance and its complement, the vacation and the autonomous worker's service payment.
   BDCALCULO names the kind, BDCODCOL the employee (the autonomous worker for a service payment),
   BDREF the month (yyyymm): the competence month of a payroll or 13th salary, the month of the
   payment date of a separate payroll, advance, vacation (its start, or the start of its
   acquisition period, when it has none) or service. BDUSO says it as the refusal below does
   ("folha normal: empresa 1, colaborador 2, 04/2024"). A month split among several takers, or
   paid by several complementary payrolls, comes once. Each kind is read by its index on the pay
   item: a few entries, however many months hold it, when the months are open; a window of months
   reads the pay item's entries until it finds the first uses in it (all of them when it has none). */
CREATE OR ALTER PROCEDURE KRH_SP_USOS_VERBA_MESES (PCODVER INTEGER, PREFINI INTEGER, PREFFIM INTEGER, PLIMITE INTEGER)
RETURNS (BDCALCULO VARCHAR(60), BDCODEMP INTEGER, BDCODCOL INTEGER, BDREF INTEGER, BDUSO VARCHAR(200))
AS
DECLARE VARIABLE WTIPO INTEGER;
DECLARE VARIABLE WTIPOANT INTEGER;
DECLARE VARIABLE WEMPANT INTEGER;
DECLARE VARIABLE WCOLANT INTEGER;
DECLARE VARIABLE WREFANT INTEGER;
DECLARE VARIABLE WN INTEGER = 0;
DECLARE VARIABLE WLEITURA INTEGER;
DECLARE VARIABLE WPESSOA VARCHAR(20);
BEGIN
  IF (COALESCE(PLIMITE, 0) <= 0) THEN EXIT;
  /* Rows of one kind read at most: a month split among many takers takes one each. */
  WLEITURA = PLIMITE * 20;
  FOR SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 1 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFFN R FROM KRHF_EMP_TVERBAFN V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFFN >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFFN <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFFN) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 2 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFTOMADOR R FROM KRHF_EMP_TVERBATOMADOR V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFTOMADOR >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFTOMADOR <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFTOMADOR) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 3 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFFN R FROM KRHF_EMP_TVERBAFC V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFFN >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFFN <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFFN) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 4 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFTOMADOR R FROM KRHF_EMP_TVERBAFCTOMADOR V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFTOMADOR >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFTOMADOR <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFTOMADOR) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 5 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFFN R FROM KRHF_EMP_TVERBAINT V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFFN >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFFN <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFFN) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 6 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFTOMADOR R FROM KRHF_EMP_TVERBATOMINT V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFTOMADOR >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFTOMADOR <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFTOMADOR) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 7 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFFN R FROM KRHF_EMP_TVERBAFCINT V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFFN >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFFN <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFFN) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 8 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFTOMADOR R FROM KRHF_EMP_TVERBAFCTOMINT V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFTOMADOR >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFTOMADOR <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFTOMADOR) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 9 T, V.BDCODEMP E, V.BDCODCOL C,
               EXTRACT(YEAR FROM V.BDDATAFA) * 100 + EXTRACT(MONTH FROM V.BDDATAFA) R
        FROM KRHF_EMP_TVERBAFA V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR (EXTRACT(YEAR FROM V.BDDATAFA) * 100 + EXTRACT(MONTH FROM V.BDDATAFA)) >= :PREFINI) AND (:PREFFIM IS NULL OR (EXTRACT(YEAR FROM V.BDDATAFA) * 100 + EXTRACT(MONTH FROM V.BDDATAFA)) <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDDATAFA) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 10 T, V.BDCODEMP E, V.BDCODCOL C,
               EXTRACT(YEAR FROM V.BDDATAAD) * 100 + EXTRACT(MONTH FROM V.BDDATAAD) R
        FROM KRHF_EMP_TVERBAAD V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR (EXTRACT(YEAR FROM V.BDDATAAD) * 100 + EXTRACT(MONTH FROM V.BDDATAAD)) >= :PREFINI) AND (:PREFFIM IS NULL OR (EXTRACT(YEAR FROM V.BDDATAAD) * 100 + EXTRACT(MONTH FROM V.BDDATAAD)) <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDDATAAD) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 11 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREF13 R FROM KRHF_EMP_TVERBA13 V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREF13 >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREF13 <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREF13) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 12 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFA13 R FROM KRHF_EMP_TVERBAA13 V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFA13 >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFA13 <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFA13) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 13 T, V.BDCODEMP E, V.BDCODCOL C, V.BDREFC13 R FROM KRHF_EMP_TVERBAC13 V
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR V.BDREFC13 >= :PREFINI) AND (:PREFFIM IS NULL OR V.BDREFC13 <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDREFC13) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 14 T, V.BDCODEMP E, V.BDCODCOL C,
               EXTRACT(YEAR FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE)) * 100
               + EXTRACT(MONTH FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE)) R
        FROM KRHF_EMP_TVERBAFE V
        LEFT OUTER JOIN KRH_EMP_TFERIAS F ON (F.BDCODEMP = V.BDCODEMP AND F.BDCODCOL = V.BDCODCOL
                                              AND F.BDINIPERAQUISFE = V.BDINIPERAQUISFE AND F.BDCODFE = V.BDCODFE)
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR (EXTRACT(YEAR FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE)) * 100
               + EXTRACT(MONTH FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE))) >= :PREFINI) AND (:PREFFIM IS NULL OR (EXTRACT(YEAR FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE)) * 100
               + EXTRACT(MONTH FROM COALESCE(F.BDDATAPAGFE, F.BDINIPERGOZOFE, V.BDINIPERAQUISFE))) <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODCOL, V.BDINIPERAQUISFE) U
      UNION ALL SELECT U.T, U.E, U.C, U.R FROM (
        SELECT FIRST (:WLEITURA) 15 T, V.BDCODEMP E, V.BDCODTER C,
               EXTRACT(YEAR FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV)) * 100
               + EXTRACT(MONTH FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV)) R
        FROM KRHF_BASE_ITEMS_CALCTERC V
        JOIN KRHF_BASE_CALC_TERC S ON (S.BDCODEMP = V.BDCODEMP AND S.BDCODTER = V.BDCODTER
                                       AND S.BDCODSERV = V.BDCODSERV)
        WHERE V.BDCODVER = :PCODVER
          AND (:PREFINI IS NULL OR (EXTRACT(YEAR FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV)) * 100
               + EXTRACT(MONTH FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV))) >= :PREFINI) AND (:PREFFIM IS NULL OR (EXTRACT(YEAR FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV)) * 100
               + EXTRACT(MONTH FROM COALESCE(S.BDDATAPAGSERV, S.BDDATASERV))) <= :PREFFIM)
        ORDER BY V.BDCODVER, V.BDCODEMP, V.BDCODTER, V.BDCODSERV) U
      INTO :WTIPO, :BDCODEMP, :BDCODCOL, :BDREF
  DO
  BEGIN
    IF (WTIPO IS DISTINCT FROM WTIPOANT OR BDCODEMP IS DISTINCT FROM WEMPANT OR BDCODCOL IS DISTINCT FROM WCOLANT
        OR BDREF IS DISTINCT FROM WREFANT) THEN
    BEGIN
      BDCALCULO = TRIM(DECODE(WTIPO, 1, 'folha normal', 2, 'folha normal por tomador', 3, 'folha complementar',
                         4, 'folha complementar por tomador', 5, 'folha intermitente',
                         6, 'folha intermitente por tomador', 7, 'folha complementar intermitente',
                         8, 'folha complementar intermitente por tomador', 9, 'folha avulsa',
                         10, 'adiantamento salarial', 11, '13º salário', 12, 'adiantamento do 13º salário',
                         13, 'complemento do 13º salário', 14, 'férias', 'serviço de autônomo'));
      WPESSOA = ', colaborador ';
      IF (WTIPO = 15) THEN WPESSOA = ', autônomo ';
      BDUSO = BDCALCULO || ': empresa ' || BDCODEMP || WPESSOA || BDCODCOL || ', '
              || COALESCE(LPAD(MOD(BDREF, 100), 2, '0') || '/' || (BDREF / 100), 'sem data');
      SUSPEND;
      WN = WN + 1;
      IF (WN >= PLIMITE) THEN EXIT;
      WTIPOANT = WTIPO;
      WEMPANT = BDCODEMP;
      WCOLANT = BDCODCOL;
      WREFANT = BDREF;
    END
  END
END^
SET TERM ; ^


SET TERM ^ ;
/* Every stored calculation that holds the pay item PCODVER, at most PLIMITE of them (the rows of
   KRH_SP_USOS_VERBA_MESES over all months). */
CREATE OR ALTER PROCEDURE KRH_SP_USOS_VERBA (PCODVER INTEGER, PLIMITE INTEGER)
RETURNS (BDCALCULO VARCHAR(60), BDCODEMP INTEGER, BDCODCOL INTEGER, BDREF INTEGER, BDUSO VARCHAR(200))
AS
BEGIN
  FOR SELECT U.BDCALCULO, U.BDCODEMP, U.BDCODCOL, U.BDREF, U.BDUSO
      FROM KRH_SP_USOS_VERBA_MESES(:PCODVER, NULL, NULL, :PLIMITE) U
      INTO :BDCALCULO, :BDCODEMP, :BDCODCOL, :BDREF, :BDUSO
  DO SUSPEND;
END^
SET TERM ; ^

SET TERM ^ ;
/* The stored calculations that hold the pay item PCODVER in the months PREFINI to PREFFIM (null:
   open) as the refusals name them: the first three (KRH_SP_USOS_VERBA_MESES) joined by "; ", and
   "e outros" when there are more; empty when there is none. */
CREATE OR ALTER PROCEDURE KRH_SP_USOS_VERBA_TEXTO (PCODVER INTEGER, PREFINI INTEGER, PREFFIM INTEGER)
RETURNS (BDUSOS VARCHAR(800))
AS
DECLARE VARIABLE WUSO VARCHAR(200);
DECLARE VARIABLE WN INTEGER = 0;
BEGIN
  BDUSOS = '';
  FOR SELECT U.BDUSO FROM KRH_SP_USOS_VERBA_MESES(:PCODVER, :PREFINI, :PREFFIM, 4) U INTO :WUSO DO
  BEGIN
    WN = WN + 1;
    IF (WN > 1) THEN BDUSOS = BDUSOS || '; ';
    IF (WN > 3) THEN BDUSOS = BDUSOS || 'e outros';
    ELSE BDUSOS = BDUSOS || WUSO;
  END
  SUSPEND;
END^
SET TERM ; ^

SET TERM ^ ;
/* The months in which a dated row of the pay item PCODVER from month PREFVER is in force among the
   item's other rows of KRH_BASE_TVERBAS_REF (PREFIGNORADA: one more of its rows left out, the one
   being moved; null: none), as every reader of a stored month picks the row (the latest up to the
   month, else the earliest): from PREFVER, or from the start when no other row is earlier
   (BDREFINI null), to the month before the item's next row, or with no end when there is none
   (BDREFFIM null); and the stored calculations that hold the item in those months, as the refusals
   name them (KRH_SP_USOS_VERBA_TEXTO; empty: none). The row itself need not exist. */
CREATE OR ALTER PROCEDURE KRH_SP_USOS_VERBA_REF (PCODVER INTEGER, PREFVER INTEGER, PREFIGNORADA INTEGER)
RETURNS (BDREFINI INTEGER, BDREFFIM INTEGER, BDUSOS VARCHAR(800))
AS
BEGIN
  BDREFINI = NULL;
  IF (EXISTS (SELECT 1 FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = :PCODVER AND R.BDREFVER < :PREFVER
              AND R.BDREFVER IS DISTINCT FROM :PREFIGNORADA)) THEN
    BDREFINI = PREFVER;
  SELECT MIN(R.BDREFVER) - 1 FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = :PCODVER AND R.BDREFVER > :PREFVER
    AND R.BDREFVER IS DISTINCT FROM :PREFIGNORADA
  INTO :BDREFFIM;
  SELECT U.BDUSOS FROM KRH_SP_USOS_VERBA_TEXTO(:PCODVER, :BDREFINI, :BDREFFIM) U INTO :BDUSOS;
  SUSPEND;
END^
SET TERM ; ^

SET TERM ^ ;
/* Refuses deleting a pay item while a stored calculation holds it (KRH_SP_USOS_VERBA), naming
   the first three and saying when there are more, and changing its code then (the stored months
   would lose it). Titles of the classification tree and pay items that no stored calculation holds
   any more are deleted or renumbered as before. */
CREATE OR ALTER TRIGGER TRG_KRH_BASE_TVERBAS_USO FOR KRH_BASE_TVERBAS
ACTIVE BEFORE UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE WUSOS VARCHAR(800);
DECLARE VARIABLE WVERBA VARCHAR(150);
BEGIN
  IF (UPDATING) THEN
    IF (NEW.BDCODVER IS NOT DISTINCT FROM OLD.BDCODVER) THEN EXIT;
  SELECT U.BDUSOS FROM KRH_SP_USOS_VERBA_TEXTO(OLD.BDCODVER, NULL, NULL) U INTO :WUSOS;
  IF (WUSOS = '') THEN EXIT;
  WVERBA = 'A verba ' || OLD.BDCODVER || COALESCE(' - ' || NULLIF(TRIM(OLD.BDDESCVER), ''), '');
  IF (DELETING) THEN
    EXCEPTION E_KRH_VERBA_EM_USO
      WVERBA || ' não pode ser excluída: está em cálculos gravados (' || WUSOS
      || '). Para deixar de usá-la, marque-a como inativa.';
  EXCEPTION E_KRH_VERBA_EM_USO
    WVERBA || ' não pode ter o código alterado: está em cálculos gravados (' || WUSOS
    || '). Para usar outro código, cadastre uma verba nova e marque esta como inativa.';
END^
SET TERM ; ^

SET TERM ^ ;
/* A dated row of a pay item (KRH_BASE_TVERBAS_REF) gives the stored months in which it is in force
   (KRH_SP_USOS_VERBA_REF) what they read of the item: its kind (BDTIPOCODVER: earning, deduction or
   informative, and so the month's earnings, deductions and net pay), its reference type
   (BDTIPOREFVER: a percentage reference of a month split by service taker) and its income-tax
   incidence (BDIRVER: the income-tax data). While a stored calculation holds the item in those
   months, the row is not deleted, moved to another month or pay item, nor are those three
   changed; and a row added (or moved) where it would give such months other values of the three
   than the row in force there is refused. Each refusal names the row and the first calculations.
   The first row of a pay item that has none is accepted; the other columns (formulas, other
   incidences) change freely. */
CREATE OR ALTER TRIGGER TRG_KRH_BASE_TVERBAS_REF_USO FOR KRH_BASE_TVERBAS_REF
ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 0
AS
DECLARE VARIABLE WSAI BOOLEAN = FALSE;
DECLARE VARIABLE WENTRA BOOLEAN = FALSE;
DECLARE VARIABLE WUSOS VARCHAR(800);
DECLARE VARIABLE WDESC VARCHAR(100);
DECLARE VARIABLE WIGNORADA INTEGER;
DECLARE VARIABLE WACHOU SMALLINT = 0;
DECLARE VARIABLE WTIPO INTEGER;
DECLARE VARIABLE WTIPOREF INTEGER;
DECLARE VARIABLE WIR INTEGER;
DECLARE VARIABLE WACAO VARCHAR(100);
BEGIN
  IF (DELETING) THEN
    WSAI = TRUE;
  ELSE IF (INSERTING) THEN
    WENTRA = TRUE;
  ELSE IF (NEW.BDCODVER IS DISTINCT FROM OLD.BDCODVER OR NEW.BDREFVER IS DISTINCT FROM OLD.BDREFVER) THEN
  BEGIN
    WSAI = TRUE;
    WENTRA = TRUE;
  END
  ELSE IF (NEW.BDTIPOCODVER IS NOT DISTINCT FROM OLD.BDTIPOCODVER AND NEW.BDTIPOREFVER IS NOT DISTINCT FROM OLD.BDTIPOREFVER
           AND NEW.BDIRVER IS NOT DISTINCT FROM OLD.BDIRVER) THEN
    EXIT;

  IF (NOT INSERTING) THEN
  BEGIN
    /* The row as it stands: deleted, moved, or its kind, reference type or income-tax incidence
       changed in place. */
    SELECT U.BDUSOS FROM KRH_SP_USOS_VERBA_REF(OLD.BDCODVER, OLD.BDREFVER, NULL) U INTO :WUSOS;
    IF (WUSOS <> '') THEN
    BEGIN
      SELECT V.BDDESCVER FROM KRH_BASE_TVERBAS V WHERE V.BDCODVER = OLD.BDCODVER INTO :WDESC;
      WACAO = ' não pode ter o tipo, o tipo de referência nem a incidência de IRRF alterados';
      IF (DELETING) THEN WACAO = ' não pode ser excluída';
      ELSE IF (WSAI) THEN WACAO = ' não pode mudar de mês nem de verba';
      EXCEPTION E_KRH_VERBA_EM_USO
        'A linha de ' || LPAD(MOD(OLD.BDREFVER, 100), 2, '0') || '/' || (OLD.BDREFVER / 100) || ' da verba '
        || OLD.BDCODVER || COALESCE(' - ' || NULLIF(TRIM(WDESC), ''), '')
        || WACAO || ': está em vigor em cálculos gravados (' || WUSOS
        || '). Para mudar a verba daqui em diante, inclua uma linha a partir de um mês posterior a esses cálculos.';
    END
  END

  IF (WENTRA) THEN
  BEGIN
    /* The row as it comes: the row in force until now over its months (the latest earlier row, or
       the earliest later one) must give them the same kind, reference type and incidence. */
    IF (UPDATING) THEN
      IF (NEW.BDCODVER = OLD.BDCODVER) THEN WIGNORADA = OLD.BDREFVER;
    SELECT FIRST 1 1, R.BDTIPOCODVER, R.BDTIPOREFVER, R.BDIRVER FROM KRH_BASE_TVERBAS_REF R
    WHERE R.BDCODVER = NEW.BDCODVER AND R.BDREFVER <> NEW.BDREFVER AND R.BDREFVER IS DISTINCT FROM :WIGNORADA
    ORDER BY IIF(R.BDREFVER < NEW.BDREFVER, 0, 1), IIF(R.BDREFVER < NEW.BDREFVER, -R.BDREFVER, R.BDREFVER)
    INTO :WACHOU, :WTIPO, :WTIPOREF, :WIR;
    IF (WACHOU = 1 AND (NEW.BDTIPOCODVER IS DISTINCT FROM WTIPO OR NEW.BDTIPOREFVER IS DISTINCT FROM WTIPOREF
                        OR NEW.BDIRVER IS DISTINCT FROM WIR)) THEN
    BEGIN
      SELECT U.BDUSOS FROM KRH_SP_USOS_VERBA_REF(NEW.BDCODVER, NEW.BDREFVER, :WIGNORADA) U INTO :WUSOS;
      IF (WUSOS <> '') THEN
      BEGIN
        SELECT V.BDDESCVER FROM KRH_BASE_TVERBAS V WHERE V.BDCODVER = NEW.BDCODVER INTO :WDESC;
        EXCEPTION E_KRH_VERBA_EM_USO
          'A verba ' || NEW.BDCODVER || COALESCE(' - ' || NULLIF(TRIM(WDESC), ''), '')
          || ' não pode receber uma linha de ' || LPAD(MOD(NEW.BDREFVER, 100), 2, '0') || '/' || (NEW.BDREFVER / 100)
          || ' com outro tipo, tipo de referência ou incidência de IRRF: ela valeria em cálculos gravados ('
          || WUSOS || '). Inclua a linha a partir de um mês posterior a esses cálculos.';
      END
    END
  END
END^
SET TERM ; ^
