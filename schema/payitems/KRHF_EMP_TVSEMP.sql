/* Recurring pay items of a company, with the formulas that replace the pay item's own for its
   workers. A row holds from its start year and month until its end year and month (0: open on that
   side). */
CREATE TABLE KRHF_EMP_TVSEMP (
  BDCODEMP              INTEGER NOT NULL,
  BDCODVER              INTEGER NOT NULL,
  BDANOINIVSEMP         INTEGER DEFAULT 0 NOT NULL,
  BDMESINIVSEMP         INTEGER DEFAULT 0 NOT NULL,
  BDANOFIMVSEMP         INTEGER DEFAULT 0,
  BDMESFIMVSEMP         INTEGER DEFAULT 0,
  BDFORMULAREFEMP       VARCHAR(2000),
  BDFORMULAVALEMP       VARCHAR(2000),
  BDFORMULAREFAUXEMP    VARCHAR(2000),
  CONSTRAINT PK_KRHF_EMP_TVSEMP PRIMARY KEY (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP)
);
