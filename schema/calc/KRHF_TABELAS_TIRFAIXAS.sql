/* Bands of a version (BDCODIR, BDCODDIR) of an IRRF table (KRHF_TABELAS_TIRDADOS), in the order of
   BDFAIXAIR (1 the lowest). Columns chosen here: BDLIMITEIR the band's upper limit of the
   calculation base (null or 0 in the last band: no limit), BDALIQIR its rate in percent (0 in the
   exempt band) and BDDEDUCAOIR the amount deducted from base times rate. */
CREATE TABLE KRHF_TABELAS_TIRFAIXAS (
  BDCODIR      INTEGER NOT NULL,
  BDCODDIR     INTEGER NOT NULL,
  BDFAIXAIR    INTEGER NOT NULL,
  BDLIMITEIR   DM_MONEY,
  BDALIQIR     DOUBLE PRECISION,
  BDDEDUCAOIR  DM_MONEY,
  CONSTRAINT PK_KRHF_TABELAS_TIRFAIXAS PRIMARY KEY (BDCODIR, BDCODDIR, BDFAIXAIR)
);
