/* An employee's recurring pay items: a pay item paid every month from a start day, month and
   year until an end (0: no end), with optional formulas of its own for the reference, the value
   and the auxiliary reference (empty: the pay item's). */
CREATE TABLE KRHF_EMP_TVSCOL (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDCODVER            INTEGER NOT NULL,
  BDANOINIVSCOL       INTEGER NOT NULL,
  BDMESINIVSCOL       INTEGER NOT NULL,
  BDDIAINIVSCOL       INTEGER NOT NULL,
  BDANOFIMVSCOL       INTEGER DEFAULT 0,
  BDMESFIMVSCOL       INTEGER DEFAULT 0,
  BDDIAFIMVSCOL       INTEGER DEFAULT 0,
  BDFORMULAREFCOL     VARCHAR(2000),
  BDFORMULAVALCOL     VARCHAR(2000),
  BDFORMULAREFAUXCOL  VARCHAR(2000),
  CONSTRAINT PK_KRHF_EMP_TVSCOL PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL)
);
