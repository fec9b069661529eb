/* Pay items of a termination reason, with the formulas that replace the pay item's own in
   terminations for that reason. A row holds from its start year and month until its end year and
   month (0: open on that side). */
CREATE TABLE KRHF_BASE_TVSPRES (
  BDCODPRES             INTEGER NOT NULL,
  BDCODVER              INTEGER NOT NULL,
  BDANOINIVSPRES        INTEGER DEFAULT 0 NOT NULL,
  BDMESINIVSPRES        INTEGER DEFAULT 0 NOT NULL,
  BDANOFIMVSPRES        INTEGER DEFAULT 0,
  BDMESFIMVSPRES        INTEGER DEFAULT 0,
  BDFORMULAREFPRES      VARCHAR(2000),
  BDFORMULAVALPRES      VARCHAR(2000),
  BDFORMULAREFAUXPRES   VARCHAR(2000),
  CONSTRAINT PK_KRHF_BASE_TVSPRES PRIMARY KEY (BDCODPRES, BDCODVER, BDANOINIVSPRES, BDMESINIVSPRES)
);
