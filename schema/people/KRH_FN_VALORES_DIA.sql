SET TERM ^ ;
/* The base salary of an employee in force on a day: of the salary rows dated and taking effect by
   the day, the one of the latest date and, within that date, of the latest effect date (of rows
   alike, the last written), as the month's calculation reads it; a date whose changes all take
   effect later leaves the earlier salary in force. The contract's starting salary when there is
   none. */
CREATE OR ALTER FUNCTION KRH_FN_SALARIO_DIA (PEMP INTEGER, PCOL INTEGER, PDATA DATE)
RETURNS DM_MONEY
AS
DECLARE VARIABLE SAL DM_MONEY;
DECLARE VARIABLE ACHOU SMALLINT = 0;
BEGIN
  FOR SELECT FIRST 1 C.BDSALBASECOL FROM KRH_EMP_TCOLCON_CALCDIA C
      WHERE C.BDCODEMP = :PEMP AND C.BDCODCOL = :PCOL AND C.BDDATACOL <= :PDATA
        AND COALESCE(C.BDDATAEFEITO, C.BDDATACOL) <= :PDATA
      ORDER BY C.BDDATACOL DESC, COALESCE(C.BDDATAEFEITO, C.BDDATACOL) DESC, C.BDSEQCALCDIA DESC
      INTO :SAL
  DO ACHOU = 1;
  IF (ACHOU = 0) THEN
    SELECT P.BDSALINICOL FROM KRH_EMP_TCOLCON_PARTIDA P WHERE P.BDCODEMP = :PEMP AND P.BDCODCOL = :PCOL
    INTO :SAL;
  RETURN SAL;
END^

/* The job function (code within its plan) of an employee in force on a day: that of the latest
   function-and-schedule row not after the day; the contract's starting function when there is
   none. */
CREATE OR ALTER FUNCTION KRH_FN_FUNCAO_DIA (PEMP INTEGER, PCOL INTEGER, PDATA DATE)
RETURNS INTEGER
AS
DECLARE VARIABLE FUC INTEGER;
DECLARE VARIABLE ACHOU SMALLINT = 0;
BEGIN
  FOR SELECT FIRST 1 V.BDCODTFUC FROM KRH_EMP_TCOL_VINCDIA V
      WHERE V.BDCODEMP = :PEMP AND V.BDCODCOL = :PCOL AND V.BDDATACOL <= :PDATA
      ORDER BY V.BDDATACOL DESC
      INTO :FUC
  DO ACHOU = 1;
  IF (ACHOU = 0) THEN
    SELECT P.BDCODTFUC FROM KRH_EMP_TCOLCON_PARTIDA P WHERE P.BDCODEMP = :PEMP AND P.BDCODCOL = :PCOL
    INTO :FUC;
  RETURN FUC;
END^
SET TERM ; ^
