/* Documents of a contract that do not change by competence month, with its civil certificate
   (kind 1 birth, 2 marriage, 3 indigenous, 4 death). The PIS of this table is searched for
   uniqueness; BDSUS (the SUS card) is never written by an import. */
CREATE TABLE KRH_EMP_TCOLCON_DOC (
  BDCODEMP                INTEGER NOT NULL,
  BDCODCOL                INTEGER NOT NULL,
  BDCONTRCOL              INTEGER,
  BDCPFCOL                VARCHAR(14),
  BDPISCOL                VARCHAR(14),
  BDREGPROF               VARCHAR(30),
  BDRESERVISTACOL         VARCHAR(30),
  BDSUS                   VARCHAR(20),
  BDTIPOCERTCIVILCOL      INTEGER,
  BDDATACERTCIVILCOL      DATE,
  BDTERMOCERTCIVILCOL     VARCHAR(40),
  BDCARTORIOCERTCIVILCOL  VARCHAR(100),
  BDLIVROCERTCIVILCOL     VARCHAR(20),
  BDFOLHACERTCIVILCOL     VARCHAR(20),
  BDCODCIDCERTCIVIL       INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_DOC PRIMARY KEY (BDCODEMP, BDCODCOL)
);

/* Finds a CPF among the contracts quickly (uniqueness checks, searches by CPF). */
CREATE INDEX IDX_KRH_EMP_TCOLCON_DOC_CPF ON KRH_EMP_TCOLCON_DOC (BDCPFCOL);
