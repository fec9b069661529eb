/* A company's agreements that grant salary differences: the type (KRH_BASE_TTPACCONV), the
   agreement's date, the competence it refers to, the start and end of its effect and its
   description. */
CREATE TABLE KRH_EMP_TACCONV (
  BDCODEMP         INTEGER NOT NULL,
  BDCODACCONV      INTEGER NOT NULL,
  BDCODTPACCONV    INTEGER,
  BDDTACCONV       DATE,
  BDCOMPACCONV     DATE,
  BDCOMPETENCIA    INTEGER,
  BDDTEFACCONV     DATE,
  BDDTEFACCONVFIM  DATE,
  BDDSC            VARCHAR(255),
  CONSTRAINT PK_KRH_EMP_TACCONV PRIMARY KEY (BDCODEMP, BDCODACCONV)
);
