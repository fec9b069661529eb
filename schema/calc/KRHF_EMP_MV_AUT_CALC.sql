/* The calculated contracts of people who hold several in a month: one row per contract (the
   service BDCODCONTRATO of worker BDCODTER, or employee BDCODCOL, of company BDCODEMP), numbered
   per CPF by BDSEQUENCIAL, with the competences in which its INSS (BDREFAPUINSS) and its IRRF
   (BDREFAPUIRRF) are assessed, and the bases, withheld amounts and deductions of the contract
   (the ...13 columns the same on the 13th salary), SEST and SENAT. */
CREATE TABLE KRHF_EMP_MV_AUT_CALC (
  BDCPF              VARCHAR(14) NOT NULL,
  BDSEQUENCIAL       INTEGER NOT NULL,
  BDDATA             DATE,
  BDDATAPAGAMENTO    DATE,
  BDTIPOCALC         INTEGER,
  BDCODEMP           INTEGER,
  BDCODCOL           INTEGER,
  BDCODTER           INTEGER,
  BDREFERENCIA       INTEGER,
  BDORDEM            INTEGER,
  BDREFCOMPLEMENTAR  INTEGER,
  BDCODCONTRATO      INTEGER,
  BDREFAPUINSS       INTEGER,
  BDREFAPUIRRF       INTEGER,
  BDBASEINSS         DM_MONEY,
  BDVALORINSS        DM_MONEY,
  BDBASEBRUTAIR      DM_MONEY,
  BDVALORIR          DM_MONEY,
  BDDEPENDENTES      DM_MONEY,
  BDPENSAO           DM_MONEY,
  BDBASEINSS13       DM_MONEY,
  BDVALORINSS13      DM_MONEY,
  BDBASEIRRFBRUTA13  DM_MONEY,
  BDVALORIRRF13      DM_MONEY,
  BDDEPENDENTES13    DM_MONEY,
  BDPENSAOALIM13     DM_MONEY,
  BDVALSEST          DM_MONEY,
  BDVALSENAT         DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_MV_AUT_CALC PRIMARY KEY (BDCPF, BDSEQUENCIAL)
);

/* A person's contracts are loaded by the competence of their INSS or IRRF. */
CREATE INDEX IX_KRHF_EMP_MV_AUT_CALC_INSS ON KRHF_EMP_MV_AUT_CALC (BDCPF, BDREFAPUINSS);
CREATE INDEX IX_KRHF_EMP_MV_AUT_CALC_IRRF ON KRHF_EMP_MV_AUT_CALC (BDCPF, BDREFAPUIRRF);
