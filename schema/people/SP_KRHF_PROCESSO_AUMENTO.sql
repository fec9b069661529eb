SET TERM ^ ;
/* The raises recorded for a raise date and effect date for the employees chosen by PEMPRESA and
   PCOLABORADOR (conditions on BDCODEMP and BDCODCOL; blank: all): per employee the latest entry
   (highest BDCODHAUM), with the salary with the raise (BDSALBASEAUMSAUM) and the salary it
   replaced (BDSALBASEDESCAUM). A null date leaves that date free. */
CREATE OR ALTER PROCEDURE SP_KRHF_PROCESSO_AUMENTO (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
                                                    PDATAHAUM DATE, PDATAEFEITO DATE)
RETURNS (
  BDCODEMP          INTEGER,
  BDCODCOL          INTEGER,
  BDDATAHAUM        DATE,
  BDDATAEFEITOHAUM  DATE,
  BDSALBASEAUMSAUM  DM_MONEY,
  BDCODMAS          INTEGER,
  BDDESCMAS         VARCHAR(100),
  BDSALBASEDESCAUM  DM_MONEY)
AS
BEGIN
  FOR EXECUTE STATEMENT (
      'select X.BDCODEMP, X.BDCODCOL, X.BDDATAHAUM, X.BDDATAEFEITOHAUM, X.BDSALBASEHAUM, X.BDCODMAS, M.BDDESCMAS,'
   || ' X.BDSALBASEANTHAUM'
   || ' from (select * from KRH_EMP_THIST_AUM) X'
   || ' left join KRH_BASE_TMOTAUMSAL M on (M.BDCODMAS = X.BDCODMAS)'
   || ' where ' || KRH_FN_COND_FILTRO(:PEMPRESA, 'X') || ' and ' || KRH_FN_COND_FILTRO(:PCOLABORADOR, 'X')
   || ' and (cast(:DH as date) is null or X.BDDATAHAUM = cast(:DH as date))'
   || ' and (cast(:DE as date) is null or X.BDDATAEFEITOHAUM = cast(:DE as date))'
   || ' and X.BDCODHAUM = (select max(Y.BDCODHAUM) from KRH_EMP_THIST_AUM Y where Y.BDCODEMP = X.BDCODEMP'
   || ' and Y.BDCODCOL = X.BDCODCOL and Y.BDDATAHAUM = X.BDDATAHAUM and Y.BDDATAEFEITOHAUM = X.BDDATAEFEITOHAUM)'
   || ' order by X.BDCODEMP, X.BDCODCOL, X.BDDATAHAUM, X.BDDATAEFEITOHAUM')
      (DH := PDATAHAUM, DE := PDATAEFEITO)
      INTO :BDCODEMP, :BDCODCOL, :BDDATAHAUM, :BDDATAEFEITOHAUM, :BDSALBASEAUMSAUM, :BDCODMAS, :BDDESCMAS,
           :BDSALBASEDESCAUM
  DO SUSPEND;
END^
SET TERM ; ^
