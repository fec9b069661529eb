/* Beneficiaries of a contract's alimony (BDCODBENEF, the dependent number of KRH_EMP_TDEP_PENSAO)
   with the last competence month of the benefit (BDFIMBENEF, yyyymm). A beneficiary who receives
   through another one (a minor paid to the account of a guardian beneficiary) names that
   beneficiary in BDCODBENEFRESPBAN, which must exist for the same contract. The beneficiary's
   kinship code, CPF and birth date go to the yearly income-tax statements. */
CREATE TABLE KRH_EMP_TCOLCON_BENEF (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDCODBENEF         INTEGER NOT NULL,
  BDNOMBENEF         VARCHAR(100),
  BDFIMBENEF         INTEGER,
  BDCODBENEFRESPBAN  INTEGER,
  BDPARENESCODPN     INTEGER,
  BDCPFBENEF         VARCHAR(14),
  BDDATANASCBENEF    DATE,
  CONSTRAINT PK_KRH_EMP_TCOLCON_BENEF PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODBENEF),
  CONSTRAINT FK_KRH_EMP_TCOLCON_BENEF_RESP FOREIGN KEY (BDCODEMP, BDCODCOL, BDCODBENEFRESPBAN)
    REFERENCES KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF)
);
