/* The pay-entry sheet layouts a company exported, by competence month BDREFEXP (yyyymm): a returned
   sheet is matched to the registration not after its month. */
CREATE TABLE KRH_EMP_BASE_EXPPLANLANC (
  BDCODEMP   INTEGER NOT NULL,
  BDREFEXP   INTEGER NOT NULL,
  BDCODPLPL  INTEGER NOT NULL,
  CONSTRAINT PK_KRH_EMP_BASE_EXPPLANLANC PRIMARY KEY (BDCODEMP, BDREFEXP, BDCODPLPL)
);
