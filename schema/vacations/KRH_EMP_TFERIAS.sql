/* Vacations: one row per company, employee, acquisition period and vacation number, with the
   enjoyment period and the start of the enjoyment on the receipt. */
CREATE TABLE KRH_EMP_TFERIAS (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDINIPERAQUISFE    DATE NOT NULL,
  BDCODFE            INTEGER NOT NULL,
  BDFIMPERAQUISFE    DATE,
  BDINIPERGOZOFE     DATE,
  BDFIMPERGOZOFE     DATE,
  BDINIGOZORECIBOFE  DATE,
  CONSTRAINT PK_KRH_EMP_TFERIAS PRIMARY KEY (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE)
);
