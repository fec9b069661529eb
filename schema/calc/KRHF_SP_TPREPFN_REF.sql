SET TERM ^ ;
/* The cost centres of the employees in a competence month, for the calculation's cost-centre
   filter. PREF is the month (yyyymm); PEMP and PCOL are conditions on the contract rows under the
   alias COLCON (COLCON.BDCODEMP, COLCON.BDCODCOL, or the multi-selection condition; null: no
   filter); PDATAINI and PDATAFIM the month's first and last day. One row per employee and cost
   centre: the cost centre of the contract link in force at the month, the allocation of the
   employee in force on the first day (KRHF_EMP_TPREPFN, latest entry not after it) and every
   allocation entered within the month. With PPORORDEM "TRUE" the rows are the allocations alone,
   one per allocation order BDORDEM (those in force on the first day and those entered within the
   month; an employee without one has no row); otherwise BDORDEM is null. Each condition is
   refused unless KRH_FN_FILTRO_SEGURO accepts it, before anything runs. */
CREATE OR ALTER PROCEDURE KRHF_SP_TPREPFN_REF (PREF INTEGER, PEMP BLOB SUB_TYPE TEXT, PCOL BLOB SUB_TYPE TEXT,
                                               PDATAINI DATE, PDATAFIM DATE, PPORORDEM VARCHAR(5) = 'FALSE')
RETURNS (
  BDCODEMP     INTEGER,
  BDCODCOL     INTEGER,
  BDCODCENTRO  INTEGER,
  BDCODTPCC    INTEGER,
  BDORDEM      INTEGER)
AS
BEGIN
  IF (KRH_FN_FILTRO_SEGURO(PEMP) = 0 OR KRH_FN_FILTRO_SEGURO(PCOL) = 0) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  BDORDEM = NULL;
  IF (UPPER(COALESCE(PPORORDEM, 'FALSE')) = 'TRUE') THEN
  BEGIN
    FOR EXECUTE STATEMENT
        'select P.BDCODEMP, P.BDCODCOL, P.BDCODCENTRO, P.BDCODTPCC, P.BDORDEM from KRHF_EMP_TPREPFN P '
     || 'join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = P.BDCODEMP and COLCON.BDCODCOL = P.BDCODCOL) '
     || 'where (P.BDDATAENTRADA = (select max(P2.BDDATAENTRADA) from KRHF_EMP_TPREPFN P2 where P2.BDCODEMP = P.BDCODEMP '
     || 'and P2.BDCODCOL = P.BDCODCOL and P2.BDDATAENTRADA <= ''' || :PDATAINI || ''') '
     || 'or P.BDDATAENTRADA between ''' || :PDATAINI || ''' and ''' || :PDATAFIM || ''') '
     || 'and P.BDCODTPCC is not null and ' || COALESCE('(' || :PEMP || ')', '1 = 1') || ' and '
     || COALESCE('(' || :PCOL || ')', '1 = 1')
        INTO :BDCODEMP, :BDCODCOL, :BDCODCENTRO, :BDCODTPCC, :BDORDEM
    DO SUSPEND;
    EXIT;
  END
  FOR EXECUTE STATEMENT
      'select distinct R.BDCODEMP, R.BDCODCOL, R.BDCODCENTRO, R.BDCODTPCC from ('
   || 'select V.BDCODEMP, V.BDCODCOL, V.BDCODCENTRO, V.BDCODTPCC from KRH_EMP_TCOLCON_VINC V '
   || 'where V.BDREFCOL = (select max(V2.BDREFCOL) from KRH_EMP_TCOLCON_VINC V2 where V2.BDCODEMP = V.BDCODEMP '
   || 'and V2.BDCODCOL = V.BDCODCOL and V2.BDREFCOL <= ' || :PREF || ') '
   || 'union all select P.BDCODEMP, P.BDCODCOL, P.BDCODCENTRO, P.BDCODTPCC from KRHF_EMP_TPREPFN P '
   || 'where P.BDDATAENTRADA = (select max(P2.BDDATAENTRADA) from KRHF_EMP_TPREPFN P2 where P2.BDCODEMP = P.BDCODEMP '
   || 'and P2.BDCODCOL = P.BDCODCOL and P2.BDDATAENTRADA <= ''' || :PDATAINI || ''') '
   || 'union all select P.BDCODEMP, P.BDCODCOL, P.BDCODCENTRO, P.BDCODTPCC from KRHF_EMP_TPREPFN P '
   || 'where P.BDDATAENTRADA between ''' || :PDATAINI || ''' and ''' || :PDATAFIM || ''') R '
   || 'join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = R.BDCODEMP and COLCON.BDCODCOL = R.BDCODCOL) '
   || 'where R.BDCODTPCC is not null and ' || COALESCE('(' || :PEMP || ')', '1 = 1') || ' and '
   || COALESCE('(' || :PCOL || ')', '1 = 1')
      INTO :BDCODEMP, :BDCODCOL, :BDCODCENTRO, :BDCODTPCC
  DO SUSPEND;
END^
SET TERM ; ^
