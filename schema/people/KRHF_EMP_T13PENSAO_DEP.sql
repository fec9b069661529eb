/* Alimony on the 13th salary still to be paid to a beneficiary (BDCODDPN, the dependent number of
   KRH_EMP_TDEP_PENSAO) in the 13th-salary year BDREF13 (yyyymm of the competence that pays it), per
   pay item that carries it: BDVALPEND is the amount pending. */
CREATE TABLE KRHF_EMP_T13PENSAO_DEP (
  BDCODEMP   INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDCODDPN   INTEGER NOT NULL,
  BDREF13    INTEGER NOT NULL,
  BDCODVER   INTEGER NOT NULL,
  BDVALPEND  DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_T13PENSAO_DEP PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODDPN, BDREF13, BDCODVER)
);
