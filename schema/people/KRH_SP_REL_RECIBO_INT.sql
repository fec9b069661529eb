/* The intermittent payslip: one row per pay item of each intermittent payroll (VW_FOLHA_INT_MES_VERBAS
   of VW_FOLHA_INT_MES under the alias CALC: a month stored whole or split by service taker, once) of the convocations whose service period touches
   PDATAINI..PDATAFIM, with the employee's name, the convocation and the payment date. Filters (null:
   any): company, employee, convocation, cost centre or service taker to which the employee was
   allocated (PCODTPCC), union (PCODSINTRAB) and class (PCODCLA) at the payroll month, function
   (PCODFUNCAO) on the convocation's last day, the payment date
   between PDATAPGTOINI and PDATAPGTOFIM; PVERBASDEM 0 leaves out the informative pay items;
   PFOLHACOMP 1 only payrolls with a complementary payment. PEMISSAO, PORDEM and PIMPRIMICC are the
   report's and come back as given. PJOIN is the employee-situation join of the caller (" join
   <situation procedure>('mm/dd/yyyy', 'mm/dd/yyyy') x on (x.BDCODEMP = CALC.BDCODEMP and ...) ");
   it runs only when it has exactly that form: a situation procedure, date or number arguments, a
   plain alias and a condition that KRH_FN_FILTRO_SEGURO accepts. */
CREATE EXCEPTION E_KRH_JOIN_RECIBO_INT 'Filtro de situação do recibo de intermitente recusado.';

SET TERM ^ ;
CREATE OR ALTER PROCEDURE KRH_SP_REL_RECIBO_INT (PCODEMP INTEGER, PCODCOL INTEGER, PCONTRATO INTEGER,
  PDATAINI DATE, PDATAFIM DATE, PVERBASDEM INTEGER, PJOIN BLOB SUB_TYPE TEXT, PCODTPCC INTEGER,
  PCODSINTRAB INTEGER, PCODCLA INTEGER, PCODFUNCAO INTEGER, PEMISSAO VARCHAR(30), PORDEM INTEGER,
  PIMPRIMICC INTEGER, PFOLHACOMP INTEGER, PDATAPGTOINI DATE, PDATAPGTOFIM DATE)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDNOMCOL VARCHAR(100), BDCODCONTTI INTEGER,
  BDDESCCONTRATOTI VARCHAR(100), BDDATAINISERVTI DATE, BDDATAFIMSERVTI DATE, BDREFFN INTEGER,
  BDDATAPGTOFN DATE, BDCODVER INTEGER, BDDESCVER VARCHAR(100), BDTIPOCODVER INTEGER,
  BDREFVFN DOUBLE PRECISION, BDVALVFN DOUBLE PRECISION, BDEMISSAO VARCHAR(30), BDORDEMREL INTEGER,
  BDIMPRIMICC INTEGER)
AS
DECLARE J VARCHAR(2000) CHARACTER SET NONE = '';
DECLARE R VARCHAR(2000) CHARACTER SET NONE;
DECLARE P INTEGER;
DECLARE Q INTEGER;
DECLARE NOME VARCHAR(100) CHARACTER SET NONE;
DECLARE ARGS VARCHAR(200) CHARACTER SET NONE;
DECLARE ALIAS VARCHAR(100) CHARACTER SET NONE;
BEGIN
  IF (PJOIN IS NOT NULL AND TRIM(PJOIN) <> '') THEN
  BEGIN
    IF (CHAR_LENGTH(PJOIN) > 2000) THEN EXCEPTION E_KRH_JOIN_RECIBO_INT;
    J = TRIM(CAST(PJOIN AS VARCHAR(2000) CHARACTER SET NONE));
    R = UPPER(J);
    IF (NOT (R STARTING WITH 'JOIN ')) THEN EXCEPTION E_KRH_JOIN_RECIBO_INT;
    P = POSITION('(' IN R);
    Q = POSITION(')' IN R);
    IF (P = 0 OR Q < P) THEN EXCEPTION E_KRH_JOIN_RECIBO_INT;
    NOME = TRIM(SUBSTRING(R FROM 6 FOR P - 6));
    IF (NOT (NOME IN ('SP_SOMENTE_ATIVOS', 'SP_SOMENTE_DEMITIDOS', 'SP_SOMENTE_ADMITIDOS_MES',
                      'SP_SOMENTE_DEMITIDOS_MES', 'SP_ATIVOS_SEM_DEMITIDOS_MES', 'SP_ATI_SEM_DEM_COM_TRANSF',
                      'SP_ATI_SEM_AFAST_MES_INT', 'SP_AFASTADOS_MES_INTEIRO'))) THEN
      EXCEPTION E_KRH_JOIN_RECIBO_INT;
    ARGS = SUBSTRING(R FROM P + 1 FOR Q - P - 1);
    IF (NOT (ARGS SIMILAR TO '[ ]*(''[0-9/]*''|[0-9]+)([ ]*,[ ]*(''[0-9/]*''|[0-9]+))*[ ]*')) THEN
      EXCEPTION E_KRH_JOIN_RECIBO_INT;
    R = TRIM(SUBSTRING(R FROM Q + 1));
    P = POSITION(' ' IN R);
    IF (P = 0) THEN EXCEPTION E_KRH_JOIN_RECIBO_INT;
    ALIAS = SUBSTRING(R FROM 1 FOR P - 1);
    IF (NOT (ALIAS SIMILAR TO '[A-Z_][A-Z0-9_]*') OR ALIAS IN ('ON', 'WHERE', 'JOIN', 'UNION')) THEN
      EXCEPTION E_KRH_JOIN_RECIBO_INT;
    R = TRIM(SUBSTRING(R FROM P + 1));
    IF (NOT (R STARTING WITH 'ON ') OR KRH_FN_FILTRO_SEGURO(SUBSTRING(R FROM 4)) = 0) THEN
      EXCEPTION E_KRH_JOIN_RECIBO_INT;
  END
  FOR EXECUTE STATEMENT (
      'select CALC.BDCODEMP, CALC.BDCODCOL, COL.BDNOMCOL, I.BDCODCONTTI, I.BDDESCCONTRATOTI, I.BDDATAINISERVTI, '
   || 'I.BDDATAFIMSERVTI, CALC.BDREFFN, CALC.BDDATAPGTOFN, V.BDCODVER, VER.BDDESCVER, '
   || '(select first 1 R.BDTIPOCODVER from KRH_BASE_TVERBAS_REF R where R.BDCODVER = V.BDCODVER '
   || 'and R.BDREFVER <= CALC.BDREFFN order by R.BDREFVER desc), V.BDREFVFN, V.BDVALVFN '
   || 'from VW_FOLHA_INT_MES CALC '
   || 'join KRH_EMP_TINTERMITENTE I on (I.BDCODEMP = CALC.BDCODEMP and I.BDCODCOL = CALC.BDCODCOL '
   || 'and I.BDCODCONTTI = CALC.BDCODCONTTI) '
   || 'join VW_FOLHA_INT_MES_VERBAS V on (V.BDCODEMP = CALC.BDCODEMP and V.BDCODCOL = CALC.BDCODCOL '
   || 'and V.BDREFFN = CALC.BDREFFN) '
   || 'left outer join KRH_BASE_TVERBAS VER on (VER.BDCODVER = V.BDCODVER) '
   || 'left outer join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CALC.BDCODEMP and COL.BDCODCOL = CALC.BDCODCOL) '
   || J || ' '
   || 'where (cast(:e as integer) is null or CALC.BDCODEMP = :e) '
   || 'and (cast(:c as integer) is null or CALC.BDCODCOL = :c) '
   || 'and (cast(:k as integer) is null or I.BDCODCONTTI = :k) '
   || 'and (cast(:fim as date) is null or I.BDDATAINISERVTI <= :fim) '
   || 'and (cast(:ini as date) is null or I.BDDATAFIMSERVTI >= :ini) '
   || 'and (cast(:pi as date) is null or CALC.BDDATAPGTOFN >= :pi) '
   || 'and (cast(:pf as date) is null or CALC.BDDATAPGTOFN <= :pf) '
   || 'and (cast(:tpcc as integer) is null or exists (select 1 from KRHF_EMP_TPREPFN A where '
   || 'A.BDCODEMP = CALC.BDCODEMP and A.BDCODCOL = CALC.BDCODCOL and A.BDCODTPCC = :tpcc)) '
   || 'and (cast(:sin as integer) is null or :sin = (select first 1 S.BDCODSINTRAB from KRH_EMP_TCOL_VINC S '
   || 'where S.BDCODEMP = CALC.BDCODEMP and S.BDCODCOL = CALC.BDCODCOL and S.BDREFCOL <= CALC.BDREFFN '
   || 'order by S.BDREFCOL desc)) '
   || 'and (cast(:cla as integer) is null or :cla = (select first 1 K.BDCODCLA from KRH_EMP_TCOLCON_VINC K '
   || 'where K.BDCODEMP = CALC.BDCODEMP and K.BDCODCOL = CALC.BDCODCOL and K.BDREFCOL <= CALC.BDREFFN '
   || 'order by K.BDREFCOL desc)) '
   || 'and (cast(:fuc as integer) is null or :fuc = KRH_FN_FUNCAO_DIA(CALC.BDCODEMP, CALC.BDCODCOL, '
   || 'I.BDDATAFIMSERVTI)) '
   || 'and (coalesce(cast(:comp as integer), 0) = 0 or exists (select 1 from VW_FOLHA_COMPINT_MES FC where '
   || 'FC.BDCODEMP = CALC.BDCODEMP and FC.BDCODCOL = CALC.BDCODCOL and FC.BDREFFN = CALC.BDREFFN)) '
   || 'order by CALC.BDCODEMP, CALC.BDCODCOL, I.BDCODCONTTI, CALC.BDREFFN, V.BDCODVER')
      (e := PCODEMP, c := PCODCOL, k := PCONTRATO, fim := PDATAFIM, ini := PDATAINI, pi := PDATAPGTOINI,
       pf := PDATAPGTOFIM, tpcc := PCODTPCC, sin := PCODSINTRAB, cla := PCODCLA, fuc := PCODFUNCAO,
       comp := PFOLHACOMP)
      INTO :BDCODEMP, :BDCODCOL, :BDNOMCOL, :BDCODCONTTI, :BDDESCCONTRATOTI, :BDDATAINISERVTI, :BDDATAFIMSERVTI,
           :BDREFFN, :BDDATAPGTOFN, :BDCODVER, :BDDESCVER, :BDTIPOCODVER, :BDREFVFN, :BDVALVFN
  DO
  BEGIN
    IF (COALESCE(PVERBASDEM, 0) = 1 OR COALESCE(BDTIPOCODVER, 0) IN (0, 1)) THEN
    BEGIN
      BDEMISSAO = PEMISSAO;
      BDORDEMREL = PORDEM;
      BDIMPRIMICC = PIMPRIMICC;
      SUSPEND;
    END
  END
END^
SET TERM ; ^
