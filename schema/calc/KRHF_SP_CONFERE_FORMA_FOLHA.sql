/* An employee's payroll of a month is stored in one form only: whole (KRHF_EMP_TFOLHANORMAL with its
   pay items KRHF_EMP_TVERBAFN; a complementary payroll in KRHF_EMP_TFOLHACOMP) or split by service
   taker (KRHF_EMP_TFOLHATOMADOR with KRHF_EMP_TVERBATOMADOR; KRHF_EMP_TFOLTOMCOMP). A month in both
   forms would be read twice by every reader that takes both, so a row of one form is refused for a
   month that holds the other, whoever writes it: a recalculation that changes the form deletes
   the old rows first. */
CREATE EXCEPTION E_KRH_FOLHA_OUTRA_FORMA 'A folha do colaborador já está gravada na outra forma.';

SET TERM ^ ;
/* Raises E_KRH_FOLHA_OUTRA_FORMA when the payroll of PEMP, PCOL and the month PREF (yyyymm) is
   stored in the other form than the one being written (PTOMADOR 1: split by service taker, 0:
   whole). PDATAPAGFC null: the normal payroll; else the complementary payroll of the month paid
   on that date. The message names the employee, the month and the form already stored. */
CREATE OR ALTER PROCEDURE KRHF_SP_CONFERE_FORMA_FOLHA (PEMP INTEGER, PCOL INTEGER, PREF INTEGER,
                                                      PTOMADOR INTEGER, PDATAPAGFC DATE)
AS
DECLARE VARIABLE WOUTRA INTEGER = 0;
DECLARE VARIABLE WNOME VARCHAR(200);
DECLARE VARIABLE WFOLHA VARCHAR(100);
DECLARE VARIABLE WJA VARCHAR(30);
DECLARE VARIABLE WNOVA VARCHAR(30);
BEGIN
  IF (PDATAPAGFC IS NULL AND PTOMADOR = 1) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHANORMAL F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                 AND F.BDREFFN = :PREF)
                 OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBAFN V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                AND V.BDREFFN = :PREF), 1, 0);
  ELSE IF (PDATAPAGFC IS NULL) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHATOMADOR F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                  AND F.BDREFTOMADOR = :PREF)
                 OR EXISTS (SELECT 1 FROM KRHF_EMP_TVERBATOMADOR V WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL
                                                                     AND V.BDREFTOMADOR = :PREF), 1, 0);
  ELSE IF (PTOMADOR = 1) THEN
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHACOMP F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                               AND F.BDREFFN = :PREF AND F.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
  ELSE
    WOUTRA = IIF(EXISTS (SELECT 1 FROM KRHF_EMP_TFOLTOMCOMP F WHERE F.BDCODEMP = :PEMP AND F.BDCODCOL = :PCOL
                                                                AND F.BDREFTOMADOR = :PREF
                                                                AND F.BDDATAPAGFC = :PDATAPAGFC), 1, 0);
  IF (WOUTRA = 1) THEN
  BEGIN
    SELECT FIRST 1 TRIM(C.BDNOMCOL) FROM KRH_EMP_TCOLCON C WHERE C.BDCODEMP = :PEMP AND C.BDCODCOL = :PCOL
    INTO :WNOME;
    WJA = 'inteira';
    WNOVA = 'por tomador de serviço';
    IF (PTOMADOR <> 1) THEN
    BEGIN
      WJA = 'por tomador de serviço';
      WNOVA = 'inteira';
    END
    WFOLHA = 'normal de ' || LPAD(MOD(PREF, 100), 2, '0') || '/' || (PREF / 100);
    IF (PDATAPAGFC IS NOT NULL) THEN
      WFOLHA = 'complementar de ' || LPAD(MOD(PREF, 100), 2, '0') || '/' || (PREF / 100) || ' paga em '
               || LPAD(EXTRACT(DAY FROM PDATAPAGFC), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM PDATAPAGFC), 2, '0')
               || '/' || EXTRACT(YEAR FROM PDATAPAGFC);
    EXCEPTION E_KRH_FOLHA_OUTRA_FORMA
      'Colaborador ' || PCOL || COALESCE(' - ' || NULLIF(WNOME, ''), '') || ' da empresa ' || PEMP || ': a folha '
      || WFOLHA || ' já está gravada ' || WJA || ' e não pode ser gravada também ' || WNOVA || '.';
  END
END^
SET TERM ; ^
