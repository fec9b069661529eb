/* Income-tax data of the intermittent-work payroll (VW_FOLHA_INT_MES with VW_FOLHA_INT_MES_VERBAS:
   the month once, stored whole or split by service taker), without the 13th
   salary, which SP_KRHF_DADOS_IR_INT13 gives. Kinds: in the month of the employee's termination 100,
   or 9001 when the termination is a transfer to another company; else 1. PSOMENTERESCISAO 1 keeps
   the termination month only; PSEMFERIAS 1 leaves out the vacation pay (classification 3, 9.010.0.2,
   9.010.1.2); PPORCONVOCACAO 1 gives one row per convocation (BDCODCONTTI) of the month, 0 one row
   for all of them. Arguments shared by the family: PEMPRESA a condition on the company (FOL.BDCODEMP
   or bare BDCODEMP), the quoted name TMP_EMPRESAS_SELECT (the companies the caller selected) or
   empty (all); PCOLABORADOR a condition on the employee (FOL.BDCODCOL; null: all); PFILIAIS 1 lets a
   condition on a head office take its branches; PMATRICULA, when given, keeps the contract of that
   registration number (KRH_SP_IR_COLABORADORES checks and applies them). PPAGAMENTO true keeps the
   rows paid in the months PREFINI..PREFFIM (BDREFPAG), false those of the competences
   PREFINI..PREFFIM (BDREF), reported under their competence (BDREFPAG then holds the competence
   too). Amounts are those of the pay items stored with the result, with the pay item's attributes in
   force at the competence (KRH_FN_IR_PARCELA; its kind and income-tax incidence as the row was stored
   with them): BDRENDTRIBUTAVEL the pay items with income-tax
   incidence (earnings added, deductions subtracted), BDINSS the INSS withheld, BDIR the income tax
   withheld, BDPENJUD, BDPENALIM and BDPREVPRIV the court-ordered and alimony pensions and the
   private pension, BDDEP the dependants' deduction of the header, on the row of the main kind only.
   One row per company, employee, payment month, competence, allocation order (BDORDEM, null when the
   result has none) and kind (BDTIPO).
   The payroll relations are left-joined to the selected contracts, so that each contract's months
   are reached by their key (the rows without a payroll fall out at the pay item's catalogue or the
   month's condition) and no other company's or month's rows are read. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRHF_DADOS_IR_INT (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PREFINI INTEGER, PREFFIM INTEGER, PFILIAIS SMALLINT, PMATRICULA VARCHAR(30), PSOMENTERESCISAO SMALLINT, PSEMFERIAS SMALLINT, PPORCONVOCACAO SMALLINT, PPAGAMENTO BOOLEAN)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREFPAG INTEGER, BDREF INTEGER, BDORDEM INTEGER,
  BDTIPO INTEGER, BDRENDTRIBUTAVEL NUMERIC(18,4), BDINSS NUMERIC(18,4), BDDEP NUMERIC(18,4),
  BDPENJUD NUMERIC(18,4), BDPENALIM NUMERIC(18,4), BDPREVPRIV NUMERIC(18,4), BDIR NUMERIC(18,4))
AS
DECLARE BDCONV INTEGER;
BEGIN
  FOR SELECT BDCODEMP, BDCODCOL, BDREFPAG, BDREF, BDORDEM, BDTIPO, BDCONV,
             SUM(CASE WHEN PARC = 0 AND BDIRVER > 0 THEN
                   CASE BDTIPOCODVER WHEN 0 THEN VALOR WHEN 1 THEN -VALOR ELSE 0 END ELSE 0 END),
             SUM(IIF(PARC = 1, VALOR, 0)), MAX(IIF(BDTIPO IN (1, 100, 9001), COALESCE(BDDEPH, 0), 0)),
             SUM(IIF(PARC = 3, VALOR, 0)), SUM(IIF(PARC = 4, VALOR, 0)), SUM(IIF(PARC = 5, VALOR, 0)),
             SUM(IIF(PARC = 2, VALOR, 0))
    FROM (
      SELECT FOL.BDCODEMP, FOL.BDCODCOL, IIF(:PPAGAMENTO, COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN), FOL.BDREFFN) BDREFPAG, FOL.BDREFFN BDREF, CAST(NULL AS INTEGER) BDORDEM,
             CASE WHEN R.BDCODEMP IS NOT NULL THEN IIF(COALESCE(PR.BDTIPOMOV, 0) >= 1, 9001, 100) ELSE 1 END BDTIPO,
             FOL.BDDEPFN BDDEPH, V.BDVALVFN VALOR, COALESCE(V.BDIRVFN, (SELECT VR.BDIRVER FROM KRH_BASE_TVERBAS_REF VR WHERE VR.BDCODVER = V.BDCODVER AND VR.BDREFVER = (
               SELECT MAX(X.BDREFVER) FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = V.BDCODVER
               AND X.BDREFVER <= FOL.BDREFFN))) BDIRVER,
             COALESCE(V.BDTIPOVFN, (SELECT VR.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF VR WHERE VR.BDCODVER = V.BDCODVER AND VR.BDREFVER = (
               SELECT MAX(X.BDREFVER) FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = V.BDCODVER
               AND X.BDREFVER <= FOL.BDREFFN))) BDTIPOCODVER, KRH_FN_IR_PARCELA(VER.BDCLAVER) PARC,
             IIF(:PPORCONVOCACAO = 1, COALESCE(FOL.BDCODCONTTI, 0), 0) BDCONV
        FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, :PFILIAIS, :PMATRICULA) K
        LEFT JOIN VW_FOLHA_INT_MES FOL ON (FOL.BDCODEMP = K.BDCODEMP AND FOL.BDCODCOL = K.BDCODCOL)
        LEFT JOIN VW_FOLHA_INT_MES_VERBAS V ON (V.BDCODEMP = FOL.BDCODEMP AND V.BDCODCOL = FOL.BDCODCOL AND V.BDREFFN = FOL.BDREFFN)
        JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = V.BDCODVER)
        LEFT OUTER JOIN KRH_EMP_TRESCISAO R ON (R.BDCODEMP = FOL.BDCODEMP AND R.BDCODCOL = FOL.BDCODCOL
             AND R.BDREFRESCISAO = FOL.BDREFFN)
        LEFT OUTER JOIN KRH_BASE_TPREPRESC PR ON (PR.BDCODPRES = R.BDCODPRES)
       WHERE ((:PPAGAMENTO AND COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN) BETWEEN :PREFINI AND :PREFFIM)
           OR (NOT :PPAGAMENTO AND FOL.BDREFFN BETWEEN :PREFINI AND :PREFFIM))
         AND NOT (VER.BDCLAVER STARTING WITH '5' OR VER.BDCLAVER STARTING WITH '9.010.0.3' OR VER.BDCLAVER STARTING WITH '9.010.0.7' OR VER.BDCLAVER STARTING WITH '9.010.1.3' OR VER.BDCLAVER STARTING WITH '9.010.1.7')
         AND (:PSOMENTERESCISAO = 0 OR R.BDCODEMP IS NOT NULL)
         AND (:PSEMFERIAS = 0 OR NOT (VER.BDCLAVER STARTING WITH '3' OR VER.BDCLAVER STARTING WITH '9.010.0.2' OR VER.BDCLAVER STARTING WITH '9.010.1.2'))
    ) X
    GROUP BY BDCODEMP, BDCODCOL, BDREFPAG, BDREF, BDORDEM, BDTIPO, BDCONV
    INTO :BDCODEMP, :BDCODCOL, :BDREFPAG, :BDREF, :BDORDEM, :BDTIPO, :BDCONV, :BDRENDTRIBUTAVEL, :BDINSS, :BDDEP,
         :BDPENJUD, :BDPENALIM, :BDPREVPRIV, :BDIR
  DO
  BEGIN
    SUSPEND;
  END
END^
SET TERM ; ^
