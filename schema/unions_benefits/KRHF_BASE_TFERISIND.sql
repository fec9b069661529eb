/* Union holidays by day and month (BDDIAMESFES, text ddmm), each with the vacations it applies to
   (BDTIPFER): 0 every vacation, 1 collective only, 2 individual only. */
CREATE TABLE KRHF_BASE_TFERISIND (
  BDCODSINTRAB  INTEGER NOT NULL,
  BDDIAMESFES   VARCHAR(4) NOT NULL,
  BDDESCFES     VARCHAR(100),
  BDTIPFER      INTEGER DEFAULT 0,
  CONSTRAINT PK_KRHF_BASE_TFERISIND PRIMARY KEY (BDCODSINTRAB, BDDIAMESFES)
);
