/* FGTS bases and deposits of the complementary payrolls of the competence: the deposit and the 13th-salary deposit; in the month of the employee's termination both go to the termination pairs. One row per complement (month and payment date) and allocation of a competence
   PREFINI..PREFFIM (BDREF, yyyymm), each complement once through VW_FOLHA_COMP_ALOC, each
   employee's complements read by their key: a complement stored whole is one row, under the
   employee's allocation (BDORDEM of KRHF_EMP_TPREPFN) in force in that competence; one split by
   service taker is one row per taker, under its own allocation with its own stored share, so that
   a caller can join each share's cost centre and the rows of a complement add up to it. BDBFGTS/BDFGTS are the base
   and deposit of the payroll itself; BDBFGTS13/BDFGTS13 the 13th salary inside it, BDBFGTSRESC/
   BDFGTSRESC and BDBFGTS13RESC/BDFGTS13RESC the same in the month of a termination (0 where the
   payroll kind has none). PEMPRESA, PCOLABORADOR, PFILIAIS and PMATRICULA select the contracts as in
   the income-tax data procedures (KRH_SP_IR_COLABORADORES).
   The payroll relations are left-joined to the selected contracts, so that each contract's months
   are reached by their key (the rows without a payroll fall out at the pay item's catalogue or the
   month's condition) and no other company's or month's rows are read. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRHF_DADOS_FGTS_FC (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
  PREFINI INTEGER, PREFFIM INTEGER, PFILIAIS SMALLINT, PMATRICULA VARCHAR(30))
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREF INTEGER, BDORDEM INTEGER,
  BDBFGTS DOUBLE PRECISION, BDFGTS DOUBLE PRECISION, BDBFGTS13 DOUBLE PRECISION, BDFGTS13 DOUBLE PRECISION,
  BDBFGTSRESC DOUBLE PRECISION, BDFGTSRESC DOUBLE PRECISION, BDBFGTS13RESC DOUBLE PRECISION,
  BDFGTS13RESC DOUBLE PRECISION)
AS
BEGIN
  FOR SELECT FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFFN,
         IIF(FOL.BDORDEM <> 0, FOL.BDORDEM,
             (SELECT FIRST 1 P.BDORDEM FROM KRHF_EMP_TPREPFN P WHERE P.BDCODEMP = FOL.BDCODEMP
                 AND P.BDCODCOL = FOL.BDCODCOL AND P.BDREFENTRADA <= FOL.BDREFFN
               ORDER BY P.BDDATAENTRADA DESC, P.BDHORAENTRADA DESC)),
         IIF(R.BDCODEMP IS NULL, COALESCE(FOL.BDBFGTSFC, 0), 0), IIF(R.BDCODEMP IS NULL, COALESCE(FOL.BDFGTSFC, 0), 0),
         IIF(R.BDCODEMP IS NULL, COALESCE(FOL.BDBFGTS13FC, 0), 0), IIF(R.BDCODEMP IS NULL, COALESCE(FOL.BDFGTS13FC, 0), 0),
         IIF(R.BDCODEMP IS NULL, 0, COALESCE(FOL.BDBFGTSFC, 0)), IIF(R.BDCODEMP IS NULL, 0, COALESCE(FOL.BDFGTSFC, 0)),
         IIF(R.BDCODEMP IS NULL, 0, COALESCE(FOL.BDBFGTS13FC, 0)), IIF(R.BDCODEMP IS NULL, 0, COALESCE(FOL.BDFGTS13FC, 0))
    FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, :PFILIAIS, :PMATRICULA) K
    LEFT JOIN VW_FOLHA_COMP_ALOC FOL ON (FOL.BDCODEMP = K.BDCODEMP AND FOL.BDCODCOL = K.BDCODCOL
         AND FOL.BDREFFN BETWEEN :PREFINI AND :PREFFIM)
    LEFT OUTER JOIN KRH_EMP_TRESCISAO R ON (R.BDCODEMP = FOL.BDCODEMP AND R.BDCODCOL = FOL.BDCODCOL
         AND R.BDREFRESCISAO = FOL.BDREFFN)
   WHERE FOL.BDREFFN BETWEEN :PREFINI AND :PREFFIM
    INTO :BDCODEMP, :BDCODCOL, :BDREF, :BDORDEM, :BDBFGTS, :BDFGTS, :BDBFGTS13, :BDFGTS13, :BDBFGTSRESC,
         :BDFGTSRESC, :BDBFGTS13RESC, :BDFGTS13RESC
  DO
    SUSPEND;
END^
SET TERM ; ^
