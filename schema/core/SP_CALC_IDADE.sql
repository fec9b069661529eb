SET TERM ^ ;
/* The age of a person born on PDATANASC at the date PDATA: one row with the whole years BDANOS
   (a birthday counts from its day on; someone born on 29 February turns a year older on 1 March
   of a common year), the months BDMESES past the last birthday and the days BDDIAS past the last
   month day. A null date, or PDATA before the birth, gives null columns. */
CREATE OR ALTER PROCEDURE SP_CALC_IDADE (PDATANASC DATE, PDATA DATE)
RETURNS (BDANOS INTEGER, BDMESES INTEGER, BDDIAS INTEGER)
AS
DECLARE M INTEGER;
BEGIN
  BDANOS = NULL;
  BDMESES = NULL;
  BDDIAS = NULL;
  IF (PDATANASC IS NOT NULL AND PDATA IS NOT NULL AND PDATA >= PDATANASC) THEN
  BEGIN
    /* Whole months between the two dates, less one when the day of the month is not reached. */
    M = (EXTRACT(YEAR FROM PDATA) - EXTRACT(YEAR FROM PDATANASC)) * 12 +
        EXTRACT(MONTH FROM PDATA) - EXTRACT(MONTH FROM PDATANASC);
    IF (EXTRACT(DAY FROM PDATA) < EXTRACT(DAY FROM PDATANASC)) THEN
      M = M - 1;
    BDANOS = M / 12;
    BDMESES = MOD(M, 12);
    BDDIAS = PDATA - DATEADD(M MONTH TO PDATANASC);
    IF (BDDIAS < 0) THEN BDDIAS = 0;
  END
  SUSPEND;
END^
SET TERM ; ^
