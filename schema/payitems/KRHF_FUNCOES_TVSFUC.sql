/* Recurring pay items of a job function (function plan BDCODPLAFUC, function BDCODTFUC), with the
   formulas that replace the pay item's own for the workers in it. A row holds from its start year
   and month until its end year and month (0: open on that side). */
CREATE TABLE KRHF_FUNCOES_TVSFUC (
  BDCODPLAFUC           INTEGER NOT NULL,
  BDCODTFUC             INTEGER NOT NULL,
  BDCODVER              INTEGER NOT NULL,
  BDANOINIVSFUC         INTEGER DEFAULT 0 NOT NULL,
  BDMESINIVSFUC         INTEGER DEFAULT 0 NOT NULL,
  BDANOFIMVSFUC         INTEGER DEFAULT 0,
  BDMESFIMVSFUC         INTEGER DEFAULT 0,
  BDFORMULAREFFUC       VARCHAR(2000),
  BDFORMULAVALFUC       VARCHAR(2000),
  BDFORMULAREFAUXFUC    VARCHAR(2000),
  CONSTRAINT PK_KRHF_FUNCOES_TVSFUC PRIMARY KEY (BDCODPLAFUC, BDCODTFUC, BDCODVER, BDANOINIVSFUC, BDMESINIVSFUC)
);
