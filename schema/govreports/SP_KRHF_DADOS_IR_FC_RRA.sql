/* Income-tax data of accumulated income (RRA): the complementary payrolls (VW_FOLHA_COMP_MES
   with VW_FOLHA_COMP_MES_VERBAS: each complement once, stored whole or split by service taker) that pay the differences of an agreement recorded as an RRA process
   (KRH_EMP_TACCONV with BDTIPOPROCESSO given). One row per company, employee, payment month
   BDREFPAG and agreement BDCODACCONV. The payment month is the income-tax month of the complement
   (BDREFIRRFESOCIAL), else the month of its payment date. BDMESESRRA is the number of competence
   months the agreement's differences of that payment cover. Amounts are those of the pay items
   stored with the result, with the pay item's attributes in force at the competence:
   BDRENDTRIBUTAVEL the pay items with income-tax incidence (earnings added, deductions subtracted),
   BDINSS, BDIR, BDPENJUD, BDPENALIM, BDPREVPRIV the INSS and tax withheld and the pensions
   (KRH_FN_IR_PARCELA); of the earnings without income-tax incidence, by their eSocial income-tax
   code (BDCODINCIDIRRF), BDDIARIA the daily allowances (72), BDAJCUSTOS the cost allowances (73),
   BDINDRESC the termination indemnities (74, or a pay item flagged BDINDRESC), BDAUXILIOMORADIA the
   housing allowance (700) and BDRENDISENTOS the other exempt earnings, BDDRENDISENTOS the greatest
   description among those. Arguments: PEMPRESA, PCOLABORADOR, PFILIAIS and PMATRICULA as for the
   other SP_KRHF_DADOS_IR_* procedures (KRH_SP_IR_COLABORADORES checks and applies them); PPAGAMENTO 1
   keeps the rows paid in the months PREFINI..PREFFIM, 0 those of the competences PREFINI..PREFFIM
   (BDREFPAG then holds the competence); PSEM13 1 leaves out the differences of the 13th salary
   (classification 5, 9.010.0.3, 9.010.0.7, 9.010.1.3, 9.010.1.7). The further arguments have
   defaults, so that a caller may stop after PSEM13: PCODACCONV 0 every agreement, else only that
   one; PSEMZERADOS true leaves out the rows whose amounts are all 0; PSEMISENTOS true reports no
   exempt earnings (BDDIARIA, BDAJCUSTOS, BDINDRESC, BDAUXILIOMORADIA, BDRENDISENTOS 0 and no
   description); PTIPOPROCESSO 0 every kind of process, else only agreements of that BDTIPOPROCESSO;
   PCOMPENSOES false reports no court-ordered and alimony pensions (BDPENJUD, BDPENALIM 0);
   PREFCOMPETENCIA 0 every competence, else only the differences of that competence month. The
   yearly statement passes 0, FALSE, FALSE, 0, TRUE, 0: everything.
   The payroll relations are left-joined to the selected contracts, so that each contract's months
   are reached by their key (the rows without a payroll fall out at the pay item's catalogue or the
   month's condition) and no other company's or month's rows are read. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRHF_DADOS_IR_FC_RRA (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PREFINI INTEGER, PREFFIM INTEGER, PFILIAIS SMALLINT, PMATRICULA VARCHAR(30), PPAGAMENTO SMALLINT, PSEM13 SMALLINT,
  PCODACCONV INTEGER = 0, PSEMZERADOS BOOLEAN = FALSE, PSEMISENTOS BOOLEAN = FALSE, PTIPOPROCESSO INTEGER = 0,
  PCOMPENSOES BOOLEAN = TRUE, PREFCOMPETENCIA INTEGER = 0)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREFPAG INTEGER, BDCODACCONV INTEGER,
  BDRENDTRIBUTAVEL NUMERIC(18,4), BDINSS NUMERIC(18,4), BDIR NUMERIC(18,4), BDPENJUD NUMERIC(18,4),
  BDPENALIM NUMERIC(18,4), BDPREVPRIV NUMERIC(18,4), BDDIARIA NUMERIC(18,4), BDAJCUSTOS NUMERIC(18,4),
  BDINDRESC NUMERIC(18,4), BDAUXILIOMORADIA NUMERIC(18,4), BDRENDISENTOS NUMERIC(18,4),
  BDDRENDISENTOS VARCHAR(100), BDMESESRRA INTEGER)
AS
BEGIN
  FOR SELECT BDCODEMP, BDCODCOL, BDREFPAG, BDCODACCONV,
             SUM(CASE WHEN PARC = 0 AND BDIRVER > 0 THEN
                   CASE BDTIPOCODVER WHEN 0 THEN VALOR WHEN 1 THEN -VALOR ELSE 0 END ELSE 0 END),
             SUM(IIF(PARC = 1, VALOR, 0)), SUM(IIF(PARC = 2, VALOR, 0)), SUM(IIF(PARC = 3, VALOR, 0)),
             SUM(IIF(PARC = 4, VALOR, 0)), SUM(IIF(PARC = 5, VALOR, 0)),
             SUM(IIF(ISENTO = 72, VALOR, 0)), SUM(IIF(ISENTO = 73, VALOR, 0)), SUM(IIF(ISENTO = 74, VALOR, 0)),
             SUM(IIF(ISENTO = 700, VALOR, 0)), SUM(IIF(ISENTO = 79, VALOR, 0)),
             MAX(IIF(ISENTO = 79, BDDESCVER, NULL)), COUNT(DISTINCT BDREF)
    FROM (
      SELECT FOL.BDCODEMP, FOL.BDCODCOL,
             IIF(:PPAGAMENTO = 1, COALESCE(FOL.BDREFIRRFESOCIAL, EXTRACT(YEAR FROM FOL.BDDATAPAGFC) * 100 +
                 EXTRACT(MONTH FROM FOL.BDDATAPAGFC)), FOL.BDREFFN) BDREFPAG,
             FOL.BDREFFN BDREF, FOL.BDCODACCONV, V.BDVALVFC VALOR, VR.BDIRVER, VR.BDTIPOCODVER, VER.BDDESCVER,
             KRH_FN_IR_PARCELA(VER.BDCLAVER) PARC,
             /* An earning without income-tax incidence, by its kind of exemption; 0 for the others. */
             CASE WHEN COALESCE(VR.BDTIPOCODVER, 0) <> 0 OR COALESCE(VR.BDIRVER, 0) > 0
                       OR KRH_FN_IR_PARCELA(VER.BDCLAVER) <> 0 THEN 0
                  WHEN VR.BDCODINCIDIRRF IN (72, 73, 700) THEN VR.BDCODINCIDIRRF
                  WHEN VR.BDCODINCIDIRRF = 74 OR VR.BDINDRESC = 'TRUE' THEN 74
                  WHEN VR.BDRENDISENTOIRVER = 'TRUE' OR VR.BDCODINCIDIRRF BETWEEN 70 AND 79 THEN 79
                  ELSE 0 END ISENTO
        FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, :PFILIAIS, :PMATRICULA) K
        LEFT JOIN VW_FOLHA_COMP_MES FOL ON (FOL.BDCODEMP = K.BDCODEMP AND FOL.BDCODCOL = K.BDCODCOL)
        JOIN KRH_EMP_TACCONV ACC ON (ACC.BDCODEMP = FOL.BDCODEMP AND ACC.BDCODACCONV = FOL.BDCODACCONV
             AND ACC.BDTIPOPROCESSO IS NOT NULL)
        LEFT JOIN VW_FOLHA_COMP_MES_VERBAS V ON (V.BDCODEMP = FOL.BDCODEMP AND V.BDCODCOL = FOL.BDCODCOL
             AND V.BDREFFN = FOL.BDREFFN AND V.BDDATAPAGFC = FOL.BDDATAPAGFC)
        JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = V.BDCODVER)
        LEFT OUTER JOIN KRH_BASE_TVERBAS_REF VR ON (VR.BDCODVER = V.BDCODVER AND VR.BDREFVER = (
             SELECT MAX(X.BDREFVER) FROM KRH_BASE_TVERBAS_REF X WHERE X.BDCODVER = V.BDCODVER AND X.BDREFVER <= FOL.BDREFFN))
       WHERE ((:PPAGAMENTO = 1 AND COALESCE(FOL.BDREFIRRFESOCIAL, EXTRACT(YEAR FROM FOL.BDDATAPAGFC) * 100 +
                 EXTRACT(MONTH FROM FOL.BDDATAPAGFC)) BETWEEN :PREFINI AND :PREFFIM)
           OR (:PPAGAMENTO <> 1 AND FOL.BDREFFN BETWEEN :PREFINI AND :PREFFIM))
         AND (COALESCE(:PSEM13, 0) = 0 OR NOT (VER.BDCLAVER STARTING WITH '5' OR VER.BDCLAVER STARTING WITH '9.010.0.3'
              OR VER.BDCLAVER STARTING WITH '9.010.0.7' OR VER.BDCLAVER STARTING WITH '9.010.1.3'
              OR VER.BDCLAVER STARTING WITH '9.010.1.7'))
         AND (COALESCE(:PCODACCONV, 0) = 0 OR FOL.BDCODACCONV = :PCODACCONV)
         AND (COALESCE(:PTIPOPROCESSO, 0) = 0 OR ACC.BDTIPOPROCESSO = :PTIPOPROCESSO)
         AND (COALESCE(:PREFCOMPETENCIA, 0) = 0 OR FOL.BDREFFN = :PREFCOMPETENCIA)
    ) X
    GROUP BY BDCODEMP, BDCODCOL, BDREFPAG, BDCODACCONV
    INTO :BDCODEMP, :BDCODCOL, :BDREFPAG, :BDCODACCONV, :BDRENDTRIBUTAVEL, :BDINSS, :BDIR, :BDPENJUD, :BDPENALIM,
         :BDPREVPRIV, :BDDIARIA, :BDAJCUSTOS, :BDINDRESC, :BDAUXILIOMORADIA, :BDRENDISENTOS, :BDDRENDISENTOS,
         :BDMESESRRA
  DO
  BEGIN
    IF (COALESCE(PSEMISENTOS, FALSE)) THEN
    BEGIN
      BDDIARIA = 0; BDAJCUSTOS = 0; BDINDRESC = 0; BDAUXILIOMORADIA = 0; BDRENDISENTOS = 0; BDDRENDISENTOS = NULL;
    END
    IF (NOT COALESCE(PCOMPENSOES, TRUE)) THEN
    BEGIN
      BDPENJUD = 0; BDPENALIM = 0;
    END
    IF (NOT COALESCE(PSEMZERADOS, FALSE) OR BDRENDTRIBUTAVEL <> 0 OR BDINSS <> 0 OR BDIR <> 0 OR BDPENJUD <> 0
        OR BDPENALIM <> 0 OR BDPREVPRIV <> 0 OR BDDIARIA <> 0 OR BDAJCUSTOS <> 0 OR BDINDRESC <> 0
        OR BDAUXILIOMORADIA <> 0 OR BDRENDISENTOS <> 0) THEN
      SUSPEND;
  END
END^
SET TERM ; ^
