SET TERM ^ ;
/* The pay items SP_KRHF_DADOS_IR_FN reads: of the contracts KRH_SP_IR_COLABORADORES selects
   (PEMPRESA, PCOLABORADOR, PFILIAIS, PMATRICULA), the normal payroll's months paid (PPAGAMENTO true;
   BDREFPAG the month of the payment date, else the competence) or of the competences (false)
   PREFINI..PREFFIM, each month once, each pay item with its payroll row's dependants' deduction
   BDDEPFN and its kind and income-tax incidence as stored (BDTIPOVFN, BDIRVFN): PALOCACAO 0 through VW_FOLHA_NORMAL_MES and VW_FOLHA_NORMAL_MES_VERBAS (a split month
   its takers' sums, BDORDEM 0), 1 by allocation through VW_FOLHA_NORMAL_ALOC and
   VW_FOLHA_NORMAL_ALOC_VERBAS (a month stored whole as allocation 0, a month split by service taker
   each taker's rows under its own allocation BDORDEM). The payroll relations are left-joined to the
   selected contracts, the month's condition in the join, so that each contract's months are reached
   by their key and a month outside the period reads no pay item; a contract without a month in the
   period gives one row without a pay item. */
CREATE OR ALTER PROCEDURE SP_KRHF_DADOS_IR_FN_VERBAS (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PREFINI INTEGER, PREFFIM INTEGER, PFILIAIS SMALLINT, PMATRICULA VARCHAR(30), PPAGAMENTO BOOLEAN,
  PALOCACAO SMALLINT)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREFPAG INTEGER, BDREFFN INTEGER, BDORDEM INTEGER,
  BDDEPFN DOUBLE PRECISION, BDCODVER INTEGER, BDVALVFN DM_MONEY, BDTIPOVFN INTEGER, BDIRVFN INTEGER)
AS
BEGIN
  IF (PALOCACAO = 1) THEN
    FOR SELECT FOL.BDCODEMP, FOL.BDCODCOL, IIF(:PPAGAMENTO, COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN), FOL.BDREFFN),
               FOL.BDREFFN, FOL.BDORDEM, FOL.BDDEPFN, V.BDCODVER, V.BDVALVFN, V.BDTIPOVFN, V.BDIRVFN
          FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, :PFILIAIS, :PMATRICULA) K
          LEFT JOIN VW_FOLHA_NORMAL_ALOC FOL ON (FOL.BDCODEMP = K.BDCODEMP AND FOL.BDCODCOL = K.BDCODCOL
               AND IIF(:PPAGAMENTO, COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN), FOL.BDREFFN) BETWEEN :PREFINI AND :PREFFIM)
          LEFT JOIN VW_FOLHA_NORMAL_ALOC_VERBAS V ON (V.BDCODEMP = FOL.BDCODEMP AND V.BDCODCOL = FOL.BDCODCOL
               AND V.BDREFFN = FOL.BDREFFN AND V.BDORDEM = FOL.BDORDEM)
          INTO :BDCODEMP, :BDCODCOL, :BDREFPAG, :BDREFFN, :BDORDEM, :BDDEPFN, :BDCODVER, :BDVALVFN, :BDTIPOVFN,
               :BDIRVFN
    DO SUSPEND;
  ELSE
    FOR SELECT FOL.BDCODEMP, FOL.BDCODCOL, IIF(:PPAGAMENTO, COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN), FOL.BDREFFN),
               FOL.BDREFFN, 0, FOL.BDDEPFN, V.BDCODVER, V.BDVALVFN, V.BDTIPOVFN, V.BDIRVFN
          FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, :PFILIAIS, :PMATRICULA) K
          LEFT JOIN VW_FOLHA_NORMAL_MES FOL ON (FOL.BDCODEMP = K.BDCODEMP AND FOL.BDCODCOL = K.BDCODCOL
               AND IIF(:PPAGAMENTO, COALESCE(EXTRACT(YEAR FROM FOL.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM FOL.BDDATAPGTOFN), FOL.BDREFFN), FOL.BDREFFN) BETWEEN :PREFINI AND :PREFFIM)
          LEFT JOIN VW_FOLHA_NORMAL_MES_VERBAS V ON (V.BDCODEMP = FOL.BDCODEMP AND V.BDCODCOL = FOL.BDCODCOL
               AND V.BDREFFN = FOL.BDREFFN)
          INTO :BDCODEMP, :BDCODCOL, :BDREFPAG, :BDREFFN, :BDORDEM, :BDDEPFN, :BDCODVER, :BDVALVFN, :BDTIPOVFN,
               :BDIRVFN
    DO SUSPEND;
END^

SET TERM ; ^

/* Income-tax data of the monthly payroll: the normal payroll of each month once, stored whole or
   split by service taker (its pay items as SP_KRHF_DADOS_IR_FN_VERBAS gives them). Kinds: 4 the vacation pay inside
   the payroll (classification 3 and the INSS and tax of vacation in the payroll, 9.010.0.2 and
   9.010.1.2); 3 the complement of the 13th salary paid in the payroll (0.601, 9.010.0.6, 9.010.1.A),
   which SP_KRHF_DADOS_IR_C13 gives too; in the month of the employee's termination
   (KRH_EMP_TRESCISAO of that competence) 100, or 9001 when the termination is a transfer to another
   company (KRH_BASE_TPREPRESC.BDTIPOMOV 1: no termination is paid, the tax goes on in the
   destination), for all but the 13th salary of that month (classification 5, 9.010.0.3, 9.010.0.7,
   9.010.1.3, 9.010.1.7), which SP_KRHF_DADOS_IR_13 gives as 101 or 9002; else 1. PSOMENTERESCISAO 1
   keeps the termination month only; PSEMFERIAS 1 leaves out kind 4; PCENTROCUSTO 1 reads each month by
   allocation, so that the caller can join each row's cost centre: a month stored whole under the
   allocation (KRHF_EMP_TPREPFN) in force in its competence, a month split by service taker one row
   per taker under its own allocation, with its own stored share; 0 reads each month whole (a split
   month its takers' sums), without an allocation. Arguments shared by the family:
   PEMPRESA a condition on the company (FOL.BDCODEMP or bare BDCODEMP), the quoted name
   TMP_EMPRESAS_SELECT (the companies the caller selected) or empty (all); PCOLABORADOR a condition
   on the employee (FOL.BDCODCOL; null: all); PFILIAIS 1 lets a condition on a head office take its
   branches; PMATRICULA, when given, keeps the contract of that registration number
   (KRH_SP_IR_COLABORADORES checks and applies them). PPAGAMENTO true keeps the rows paid in the
   months PREFINI..PREFFIM (BDREFPAG), false those of the competences PREFINI..PREFFIM (BDREF),
   reported under their competence (BDREFPAG then holds the competence too). Amounts are those of the
   pay items stored with the result, with the pay item's attributes in force at the competence
   (KRH_FN_IR_PARCELA; its kind and income-tax incidence as the row was stored with them):
   BDRENDTRIBUTAVEL the pay items with income-tax incidence (earnings added,
   deductions subtracted), BDINSS the INSS withheld, BDIR the income tax withheld, BDPENJUD,
   BDPENALIM and BDPREVPRIV the court-ordered and alimony pensions and the private pension, BDDEP the
   dependants' deduction of the header (by allocation, the allocation's own), on the row of the
   main kind only. One row per company,
   employee, payment month, competence, allocation order (BDORDEM, null when the result has none) and
   kind (BDTIPO).
   Each contract's months are reached by their key, and no other company's or month's rows are
   read (SP_KRHF_DADOS_IR_FN_VERBAS). */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRHF_DADOS_IR_FN (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PREFINI INTEGER, PREFFIM INTEGER, PFILIAIS SMALLINT, PMATRICULA VARCHAR(30), PSOMENTERESCISAO SMALLINT, PSEMFERIAS SMALLINT, PCENTROCUSTO SMALLINT, PPAGAMENTO BOOLEAN)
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
      SELECT FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFPAG, FOL.BDREFFN BDREF, IIF(:PCENTROCUSTO = 1, IIF(FOL.BDORDEM <> 0, FOL.BDORDEM, (SELECT FIRST 1 P.BDORDEM FROM KRHF_EMP_TPREPFN P WHERE P.BDCODEMP = FOL.BDCODEMP
               AND P.BDCODCOL = FOL.BDCODCOL AND P.BDREFENTRADA <= FOL.BDREFFN
             ORDER BY P.BDDATAENTRADA DESC, P.BDHORAENTRADA DESC)), CAST(NULL AS INTEGER)) BDORDEM,
             CASE WHEN (VER.BDCLAVER STARTING WITH '3' OR VER.BDCLAVER STARTING WITH '9.010.0.2' OR VER.BDCLAVER STARTING WITH '9.010.1.2') THEN 4 WHEN (VER.BDCLAVER STARTING WITH '0.601' OR VER.BDCLAVER STARTING WITH '9.010.0.6' OR VER.BDCLAVER STARTING WITH '9.010.1.A') THEN 3
                  WHEN R.BDCODEMP IS NOT NULL THEN IIF(COALESCE(PR.BDTIPOMOV, 0) >= 1, 9001, 100) ELSE 1 END BDTIPO,
             FOL.BDDEPFN BDDEPH, FOL.BDVALVFN VALOR, COALESCE(FOL.BDIRVFN, (SELECT VR.BDIRVER FROM KRH_BASE_TVERBAS_REF VR WHERE VR.BDCODVER = FOL.BDCODVER AND VR.BDREFVER = (
               SELECT MAX(X.BDREFVER) FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = FOL.BDCODVER
               AND X.BDREFVER <= FOL.BDREFFN))) BDIRVER,
             COALESCE(FOL.BDTIPOVFN, (SELECT VR.BDTIPOCODVER FROM KRH_BASE_TVERBAS_REF VR WHERE VR.BDCODVER = FOL.BDCODVER AND VR.BDREFVER = (
               SELECT MAX(X.BDREFVER) FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = FOL.BDCODVER
               AND X.BDREFVER <= FOL.BDREFFN))) BDTIPOCODVER, KRH_FN_IR_PARCELA(VER.BDCLAVER) PARC,
             0 BDCONV
        FROM SP_KRHF_DADOS_IR_FN_VERBAS(:PEMPRESA, :PCOLABORADOR, :PREFINI, :PREFFIM, :PFILIAIS, :PMATRICULA, :PPAGAMENTO,
             :PCENTROCUSTO) FOL
        JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = FOL.BDCODVER)
        LEFT OUTER JOIN KRH_EMP_TRESCISAO R ON (R.BDCODEMP = FOL.BDCODEMP AND R.BDCODCOL = FOL.BDCODCOL
             AND R.BDREFRESCISAO = FOL.BDREFFN)
        LEFT OUTER JOIN KRH_BASE_TPREPRESC PR ON (PR.BDCODPRES = R.BDCODPRES)
       WHERE NOT (R.BDCODEMP IS NOT NULL AND (VER.BDCLAVER STARTING WITH '5' OR VER.BDCLAVER STARTING WITH '9.010.0.3' OR VER.BDCLAVER STARTING WITH '9.010.0.7' OR VER.BDCLAVER STARTING WITH '9.010.1.3' OR VER.BDCLAVER STARTING WITH '9.010.1.7'))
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
