/* Pay-item plan of an intermittent convocation: the pay items to pay or deduct with their
   reference and value, and whether the pay item's reference, value and auxiliary-reference
   formulas are ignored (the entered figures prevail). */
CREATE TABLE KRH_BASE_TPLA_TCONTRATO (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDCODCONTTI   INTEGER NOT NULL,
  BDCODVER      INTEGER NOT NULL,
  BDCODTIPO     INTEGER,
  BDCOMPLANC    INTEGER,
  BDREFERENCIA  DM_MONEY,
  BDVALOR       DM_MONEY,
  BDIGNFORREF   DM_BOOL,
  BDIGNFORVAL   DM_BOOL,
  BDIGNFORREFA  DM_BOOL,
  BDDATALANC    DATE,
  CONSTRAINT PK_KRH_BASE_TPLA_TCONTRATO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER)
);
