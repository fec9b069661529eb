/* Absence entries: one per company, employee, competence month (yyyymm), day and absence kind
   (0 justified, 1 unjustified, 2 suspension, 3 day off, 4 none), with the hours lost, how the
   weekly rest is lost (0 days, 1 hours, 2 not at all), how the absence is discounted (0 whole
   day, 1 hours), the undue-discount mark ("TRUE"/"FALSE") and the entry's origin (203: the
   monthly time evaluation). */
CREATE TABLE KRH_EMP_TFALTAS_ITENS (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDREFFAL        INTEGER NOT NULL,
  BDDATAFAL       DATE NOT NULL,
  BDTIPOFAL       INTEGER NOT NULL,
  BDHORASFAL      NUMERIC(9,4),
  BDTIPODSRFAL    INTEGER,
  BDTIPODESCFAL   INTEGER,
  BDINDEVIDAFAL   DM_BOOL,
  BDDESCINDEVIDA  VARCHAR(200),
  BDCODTIPO       INTEGER,
  BDCODNOTIF      INTEGER,
  CONSTRAINT PK_KRH_EMP_TFALTAS_ITENS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL)
);

CREATE INDEX IDX_KRH_EMP_TFALTAS_ITENS_DATA ON KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDDATAFAL);
