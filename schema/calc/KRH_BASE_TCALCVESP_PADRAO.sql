/* The standard mirror pay items of the calculation plan, from which KRH_BASE_TCALCVESP is
   restored: in the default item BDCODCIT of calculation type BDCODCTP, entry BDCODCVE says that
   the base pay item BDCODVER (template code of KRH_BASE_TVERBAS_PADRAO) has the mirror pay item
   BDCODVERCVE, with the formula-base flag BDFORMULABASECVE. */
CREATE TABLE KRH_BASE_TCALCVESP_PADRAO (
  BDCODCTP          INTEGER NOT NULL,
  BDCODCIT          INTEGER NOT NULL,
  BDCODCVE          INTEGER NOT NULL,
  BDCODVER          INTEGER,
  BDCODVERCVE       INTEGER,
  BDFORMULABASECVE  DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TCALCVESP_PADRAO PRIMARY KEY (BDCODCTP, BDCODCIT, BDCODCVE)
);
