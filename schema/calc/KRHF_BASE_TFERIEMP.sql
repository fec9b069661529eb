/* A company's own holidays by day and month (BDDIAMESFES, the integer ddmm), each with the
   vacations it applies to (BDTIPFER): 0 every vacation, 1 collective only, 2 individual only. */
CREATE TABLE KRHF_BASE_TFERIEMP (
  BDCODEMP     INTEGER NOT NULL,
  BDDIAMESFES  INTEGER NOT NULL,
  BDDESCFES    VARCHAR(100),
  BDTIPFER     INTEGER DEFAULT 0,
  CONSTRAINT PK_KRHF_BASE_TFERIEMP PRIMARY KEY (BDCODEMP, BDDIAMESFES)
);
