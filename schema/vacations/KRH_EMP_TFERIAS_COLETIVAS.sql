/* Collective vacations per employee: start, days and end of each one, booked to the acquisition
   period and vacation number of KRH_EMP_TFERIAS that it used. */
CREATE TABLE KRH_EMP_TFERIAS_COLETIVAS (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDINIPERAQUISFE  DATE NOT NULL,
  BDCODFE          INTEGER NOT NULL,
  BDINIFER         DATE NOT NULL,
  BDQTDDIAS        DM_MONEY,
  BDFIMFER         DATE,
  CONSTRAINT PK_KRH_EMP_TFERIAS_COLET PRIMARY KEY (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIFER)
);
