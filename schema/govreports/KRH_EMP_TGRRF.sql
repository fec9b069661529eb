/* FGTS termination guides (GRRF) issued: one row per company, employee, payroll kind (BDTIPOFOLHA,
   0 the termination, 1 a complementary payroll), payment month (BDREFPAG, yyyymm) and payment date;
   a new save for the same five replaces the row. BDFGTSMESGR and BDFGTSMESANTGR: the FGTS bases
   of the termination month and of the month before; BDINDENIZADOGR: the indemnified value;
   BDCHAVEDARF: the guide's entry in the tax-payment register (TDARFPADRAO). BDSALDOFGTS and
   BDCALCFGTSMESANT: the FGTS balance and the previous-month flag ("TRUE"/"FALSE") of the
   termination when the guide was issued, so that a later change of either can be noticed. */
CREATE TABLE KRH_EMP_TGRRF (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDTIPOFOLHA       INTEGER NOT NULL,
  BDREFPAG          INTEGER NOT NULL,
  BDDATAPAGAMENTO   DATE NOT NULL,
  BDFGTSMESGR       DOUBLE PRECISION,
  BDFGTSMESANTGR    DOUBLE PRECISION,
  BDINDENIZADOGR    DOUBLE PRECISION,
  BDCHAVEDARF       INTEGER,
  BDSALDOFGTS       DOUBLE PRECISION,
  BDCALCFGTSMESANT  DM_BOOL,
  CONSTRAINT PK_KRH_EMP_TGRRF PRIMARY KEY (BDCODEMP, BDCODCOL, BDTIPOFOLHA, BDREFPAG, BDDATAPAGAMENTO)
);
