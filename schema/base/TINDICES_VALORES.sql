/* The values of the suite's correction indices (TINDICES): one value per index and monthly
   reference (BDREFIND, yyyymm), such as the FGTS JAM coefficients and the SELIC rates that the
   index imports bring in. */
CREATE TABLE TINDICES_VALORES (
  BDCODIND   INTEGER NOT NULL,
  BDREFIND   INTEGER NOT NULL,
  BDVALIND   DOUBLE PRECISION,
  CONSTRAINT PK_TINDICES_VALORES PRIMARY KEY (BDCODIND, BDREFIND)
);
