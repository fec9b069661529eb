/* Evaluation settings of a rule pair from a competence month (BDREFCONF, yyyymm) on: tolerances,
   rounding, lunch break, holidays and the discount of absences from overtime. */
CREATE TABLE KRHP_BASE_CONF_REF (
  BDCODEMP                  INTEGER NOT NULL,
  BDCODSINTRAB              INTEGER NOT NULL,
  BDREFCONF                 INTEGER NOT NULL,
  BDDESCFALHE               DM_BOOL,
  BDNAODESCFALHEDIAS        DM_BOOL,
  BDNAODESCFALHEDSR         DM_BOOL,
  BDIGNORAALMOCO            DM_BOOL,
  BDCALCHENOT               DM_BOOL,
  BDARTIGO58                DM_BOOL,
  BDMINTOLFALTA             INTEGER,
  BDMINTOLHORAEXTRA         INTEGER,
  BDMINARREDONDA            INTEGER,
  BDNAODESCFALTAINTER       DM_BOOL,
  BDHORAEXTRAFERIADOESCALA  DM_BOOL,
  BDHORAEXTRAFERIADOPROP    DM_BOOL,
  CONSTRAINT PK_KRHP_BASE_CONF_REF PRIMARY KEY (BDCODEMP, BDCODSINTRAB, BDREFCONF)
);
