/* HR data of a third party: BDCPFMEITER the CPF of a micro-entrepreneur registered under a CNPJ;
   the mobile phone, birth date and place (country BDCODPAISNAS, city BDCODCIDNASCTER) and whether
   the person is naturalised; BDUTILIZADESCSIMPLIFICADO whether the monthly simplified income-tax
   deduction applies to the person's payments. */
CREATE TABLE TTERCEIRO_RH (
  BDCODTER         INTEGER NOT NULL,
  BDCPFMEITER      VARCHAR(14),
  BDDDDCELTER      INTEGER,
  BDCELTER         VARCHAR(20),
  BDDATANASCTER    DATE,
  BDNATURALIZADO   DM_BOOL,
  BDCODPAISNAS     INTEGER,
  BDCODCIDNASCTER  INTEGER,
  BDUTILIZADESCSIMPLIFICADO DM_BOOL,
  CONSTRAINT PK_TTERCEIRO_RH PRIMARY KEY (BDCODTER)
);
