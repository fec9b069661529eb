/* Union holidays by day and month (BDDIAMESFES, text ddmm), each with the vacations it applies to
   (BDTIPFER): 0 every vacation, 1 collective only, 2 individual only. BDMESDIAFES is the same day
   as mmdd, kept by the trigger below, so that holidays order by month, then day. */
CREATE TABLE KRHF_BASE_TFERISIND (
  BDCODSINTRAB  INTEGER NOT NULL,
  BDDIAMESFES   VARCHAR(4) NOT NULL,
  BDDESCFES     VARCHAR(100),
  BDTIPFER      INTEGER DEFAULT 0,
  BDMESDIAFES   VARCHAR(4),
  CONSTRAINT PK_KRHF_BASE_TFERISIND PRIMARY KEY (BDCODSINTRAB, BDDIAMESFES)
);

SET TERM ^ ;
/* The month-and-day order follows the day and month as written, padded on the left with "0" to
   four characters ("101" is 1 January, "0101"). */
CREATE OR ALTER TRIGGER TRG_KRHF_BASE_TFERISIND_MESDIA FOR KRHF_BASE_TFERISIND
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE W VARCHAR(4);
BEGIN
  W = LPAD(TRIM(NEW.BDDIAMESFES), 4, '0');
  NEW.BDMESDIAFES = SUBSTRING(W FROM 3 FOR 2) || SUBSTRING(W FROM 1 FOR 2);
END^
SET TERM ; ^
