/* The income tax of a labour-claim payment, per person of the claim (KRH_EMP_TRECLAMATORIA), month
   of payment BDREFPGTO (yyyymm) and eSocial receipt code BDCODRECEITAESOC: the taxable income of
   the month (BDIRRFMENSAL) and of the 13th salary (BDIRRFDECIMOTERC), the official social-security
   contribution, the tax withheld, the dependants' deduction, the exempt income with its
   description, the number of months of accumulated income, the late-payment interest on pay and
   on the 13th salary, the alimony on pay and on the 13th salary, and the court and lawyer expenses
   paid with it (BDTOTALDESPJUDICIAL). */
CREATE TABLE KRH_EMP_TRECLAMATORIA_IRRF (
  BDCODEMP              INTEGER NOT NULL,
  BDCODRT               INTEGER NOT NULL,
  BDCPFCOL              VARCHAR(14) NOT NULL,
  BDREFPGTO             INTEGER NOT NULL,
  BDCODRECEITAESOC      INTEGER NOT NULL,
  BDIRRFMENSAL          DM_MONEY,
  BDIRRFDECIMOTERC      DM_MONEY,
  BDPREVIDENCIAOFICIAL  DM_MONEY,
  BDVALORIRRF           DM_MONEY,
  BDVALDEP              DM_MONEY,
  BDRENDNAPTRIBUT       DM_MONEY,
  BDDESCRENDNAOTRIBUT   VARCHAR(200),
  BDQTDMESESRRA         INTEGER,
  BDJUROSMORA           DM_MONEY,
  BDJUROSMORA13         DM_MONEY,
  BDPENSAOMENSAL        DM_MONEY,
  BDPENSAO13            DM_MONEY,
  BDTOTALDESPJUDICIAL   DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TRECLAMATORIA_IRRF PRIMARY KEY (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC)
);
