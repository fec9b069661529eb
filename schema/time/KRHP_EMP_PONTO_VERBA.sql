/* The pay items worked out for a stored day: the quantity, the quantity in hours and the default
   hours of one day (whole-day absences), and the origin as in the punches. */
CREATE TABLE KRHP_EMP_PONTO_VERBA (
  BDCODPONTO             BIGINT NOT NULL,
  BDCODVERBA             INTEGER NOT NULL,
  BDREFERENCIA           DM_MONEY,
  BDREFERENCIAHOR        DM_MONEY,
  BDREFERENCIAHORPADRAO  DM_MONEY,
  BDORIGEM               INTEGER,
  CONSTRAINT PK_KRHP_EMP_PONTO_VERBA PRIMARY KEY (BDCODPONTO, BDCODVERBA)
);
