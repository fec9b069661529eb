/* What a pay item of a stored result is to the income tax, by its classification (BDCLAVER):
   1 the INSS withheld (9.010.0), 2 the income tax withheld (9.010.1), 3 a court-ordered pension and
   4 an alimony pension (the level-4 codes .0 and .1 of 0.030.0, 0.601.8, 1.040.0, 2.001.1, 2.002.1,
   3.001.8, 4.001.8, 5.001.8 and 6.001.8), 5 the private pension (0.030.1.2, 0.601.8.2, 5.001.8.2,
   6.001.8.2 and the supplementary pension of vacation and of the 13th salary, 3.009, 4.009, 5.009,
   6.009), 0 anything else (taxable or not by its own income-tax incidence). */
SET TERM ^ ;
CREATE OR ALTER FUNCTION KRH_FN_IR_PARCELA (PCLAVER VARCHAR(13))
RETURNS SMALLINT
DETERMINISTIC
AS
DECLARE C VARCHAR(9);
BEGIN
  IF (PCLAVER IS NULL) THEN RETURN 0;
  IF (PCLAVER STARTING WITH '9.010.0') THEN RETURN 1;
  IF (PCLAVER STARTING WITH '9.010.1') THEN RETURN 2;
  C = SUBSTRING(PCLAVER FROM 1 FOR 9);
  IF (C IN ('0.030.0.0', '0.601.8.0', '1.040.0.0', '2.001.1.0', '2.002.1.0', '3.001.8.0', '4.001.8.0',
            '5.001.8.0', '6.001.8.0')) THEN RETURN 3;
  IF (C IN ('0.030.0.1', '0.601.8.1', '1.040.0.1', '2.001.1.1', '2.002.1.1', '3.001.8.1', '4.001.8.1',
            '5.001.8.1', '6.001.8.1')) THEN RETURN 4;
  IF (C IN ('0.030.1.2', '0.601.8.2', '5.001.8.2', '6.001.8.2')
      OR SUBSTRING(PCLAVER FROM 1 FOR 5) IN ('3.009', '4.009', '5.009', '6.009')) THEN RETURN 5;
  RETURN 0;
END^
SET TERM ; ^
