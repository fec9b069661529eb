SET TERM ^ ;
/* The base salary of an employee in force on a day: of the salary rows dated by the last day of
   the day's month and taking effect by the day, the one of the latest date and, within that date,
   of the latest effect date (of rows alike, the last written), as the month's calculation pays it:
   a row dated later in the month with an earlier effect counts from its effect; a row dated in a
   later month never counts; a date whose changes all take effect later leaves the earlier salary
   in force. The contract's starting salary when there is none. The latest date is the index's
   maximum and only that date's rows are ordered, so the cost does not grow with the history. */
CREATE OR ALTER FUNCTION KRH_FN_SALARIO_DIA (PEMP INTEGER, PCOL INTEGER, PDATA DATE)
RETURNS DM_MONEY
AS
DECLARE VARIABLE SAL DM_MONEY;
DECLARE VARIABLE ULT DATE;
DECLARE VARIABLE DATA DATE;
BEGIN
  ULT = DATEADD(-1 DAY TO DATEADD(1 MONTH TO (PDATA - EXTRACT(DAY FROM PDATA) + 1)));
  SELECT MAX(C.BDDATACOL) FROM KRH_EMP_TCOLCON_CALCDIA C
  WHERE C.BDCODEMP = :PEMP AND C.BDCODCOL = :PCOL AND C.BDDATACOL <= :ULT
    AND COALESCE(C.BDDATAEFEITO, C.BDDATACOL) <= :PDATA
  INTO :DATA;
  IF (DATA IS NULL) THEN
    SELECT P.BDSALINICOL FROM KRH_EMP_TCOLCON_PARTIDA P WHERE P.BDCODEMP = :PEMP AND P.BDCODCOL = :PCOL
    INTO :SAL;
  ELSE
    SELECT FIRST 1 C.BDSALBASECOL FROM KRH_EMP_TCOLCON_CALCDIA C
    WHERE C.BDCODEMP = :PEMP AND C.BDCODCOL = :PCOL AND C.BDDATACOL = :DATA
      AND COALESCE(C.BDDATAEFEITO, C.BDDATACOL) <= :PDATA
    ORDER BY COALESCE(C.BDDATAEFEITO, C.BDDATACOL) DESC, C.BDSEQCALCDIA DESC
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
