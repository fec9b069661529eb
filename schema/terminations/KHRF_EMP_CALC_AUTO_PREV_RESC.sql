/* Requests for termination forecasts calculated without a user: one row per request, inserted by
   the web product's integration, naming the company, the employee, the termination setting, the
   worked and indemnified notice days and the notification and termination dates as dd/mm/yyyy
   texts (as received; the run parses them strictly). BDPROCESSADO / BDERRO: 'True'/'False' texts
   in any letter case (null reads as 'False'): the request was calculated / failed, with the reason
   in BDMSGERRO. BDENVIADO: the forecast went back to the web product. */
CREATE TABLE KHRF_EMP_CALC_AUTO_PREV_RESC (
  BDCHAVE               INTEGER NOT NULL,
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDCODPRES             INTEGER,
  BDQTDEDIASAVPREVTRAB  INTEGER,
  BDQTDEDIASAVPREVIND   INTEGER,
  BDDATANOTIFICACAO     VARCHAR(10),
  BDDATARESCISAO        VARCHAR(10),
  BDPROCESSADO          VARCHAR(5) DEFAULT 'False',
  BDERRO                VARCHAR(5) DEFAULT 'False',
  BDMSGERRO             VARCHAR(500),
  BDENVIADO             VARCHAR(5) DEFAULT 'FALSE',
  CONSTRAINT PK_KHRF_CALC_AUTO_PREV_RESC PRIMARY KEY (BDCHAVE)
);

/* The requests of one employee are marked together. */
CREATE INDEX IX_KHRF_CALC_AUTO_PREV_RESC_COL ON KHRF_EMP_CALC_AUTO_PREV_RESC (BDCODEMP, BDCODCOL);

/* Keys of the requests. */
CREATE SEQUENCE GEN_KHRF_CALC_AUTO_PREV_RESC;
