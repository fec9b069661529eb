SET TERM ^ ;
/* The employees a salary raise may apply to: every contract chosen by PEMPRESA, PCOLABORADOR
   (conditions on BDCODEMP and BDCODCOL, or the word TEMP_FILTRO_COLCON_REL), PSIND, PCLASSE and
   PFUC (conditions on BDCODSINTRAB, BDCODCLA and BDCODTFUC; blank: all), with the base salary in
   force on the effect date PDATAEFEITO, the company's payroll parameter BDCALCFCNAFNEMP, the
   union and the worker class in force in the effect month PREF (yyyymm), the function in force
   on PULTDIA (the last day of that month) and the admission date. */
CREATE OR ALTER PROCEDURE SP_PROCESSO_AUMENTO_SAL (PEMPRESA BLOB SUB_TYPE TEXT, PCOLABORADOR BLOB SUB_TYPE TEXT,
                                                   PREF INTEGER, PULTDIA DATE, PDATAEFEITO DATE,
                                                   PSIND BLOB SUB_TYPE TEXT, PCLASSE BLOB SUB_TYPE TEXT,
                                                   PFUC BLOB SUB_TYPE TEXT)
RETURNS (
  BDCODEMP         INTEGER,
  BDCODCOL         INTEGER,
  BDSALBASECOL     DM_MONEY,
  BDCALCFCNAFNEMP  DM_BOOL,
  BDCODSINTRAB     INTEGER,
  BDCODCLA         INTEGER,
  BDCODTFUC        INTEGER,
  BDDATAADMCOL     DATE)
AS
BEGIN
  FOR EXECUTE STATEMENT (
      'select COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON.BDSALBASECOL, COLCON.BDCALCFCNAFNEMP, COLCON.BDCODSINTRAB,'
   || ' COLCON.BDCODCLA, COLCON.BDCODTFUC, COLCON.BDDATAADMCOL from (select C.BDCODEMP, C.BDCODCOL,'
   || ' KRH_FN_SALARIO_DIA(C.BDCODEMP, C.BDCODCOL, cast(:DE as date)) BDSALBASECOL,'
   || ' (select first 1 P.BDCALCFCNAFNEMP from KRHF_BASE_TEMPPAR P where P.BDCODEMP = C.BDCODEMP'
   || ' and P.BDREFEMP <= cast(:REF as integer) order by P.BDREFEMP desc) BDCALCFCNAFNEMP,'
   || ' (select first 1 V.BDCODSINTRAB from KRH_EMP_TCOL_VINC V where V.BDCODEMP = C.BDCODEMP'
   || ' and V.BDCODCOL = C.BDCODCOL and V.BDREFCOL <= cast(:REF as integer) order by V.BDREFCOL desc) BDCODSINTRAB,'
   || ' (select first 1 V.BDCODCLA from KRH_EMP_TCOLCON_VINC V where V.BDCODEMP = C.BDCODEMP'
   || ' and V.BDCODCOL = C.BDCODCOL and V.BDREFCOL <= cast(:REF as integer) order by V.BDREFCOL desc) BDCODCLA,'
   || ' KRH_FN_FUNCAO_DIA(C.BDCODEMP, C.BDCODCOL, cast(:UD as date)) BDCODTFUC,'
   || ' C.BDDATAADMCOL from KRH_EMP_TCOLCON C) COLCON'
   || ' where ' || KRH_FN_COND_FILTRO(:PEMPRESA, 'COLCON') || ' and ' || KRH_FN_COND_FILTRO(:PCOLABORADOR, 'COLCON')
   || ' and ' || KRH_FN_COND_FILTRO(:PSIND, 'COLCON') || ' and ' || KRH_FN_COND_FILTRO(:PCLASSE, 'COLCON')
   || ' and ' || KRH_FN_COND_FILTRO(:PFUC, 'COLCON')
   || ' order by COLCON.BDCODEMP, COLCON.BDCODCOL')
      (DE := PDATAEFEITO, REF := PREF, UD := PULTDIA)
      INTO :BDCODEMP, :BDCODCOL, :BDSALBASECOL, :BDCALCFCNAFNEMP, :BDCODSINTRAB, :BDCODCLA, :BDCODTFUC,
           :BDDATAADMCOL
  DO SUSPEND;
END^
SET TERM ; ^
