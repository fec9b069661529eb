/* RAIS record card: per employee and competence month (yyyymm), the amounts typed by hand for the
   RAIS where the payroll does not hold them: remuneration (BDRENDFRAIS), 13th-salary advance,
   13th salary and its complement, indemnified vacation and notice, termination fine, bonus, the
   union contribution, the assistance fee, the confederative contribution and the union monthly
   fee (BDCONTAASS1FRAIS). */
CREATE TABLE KRHF_EMP_TFICHARAIS (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDREFFRAIS            INTEGER NOT NULL,
  BDCONTRSINDFRAIS      DM_MONEY,
  BDCONTASSISTFRAIS     DM_MONEY,
  BDCONTCONFFRAIS       DM_MONEY,
  BDFERIASRESCISAOFRAIS DM_MONEY,
  BDMULTARESCFRAIS      DM_MONEY,
  BDCONTAASS1FRAIS      DM_MONEY,
  BDAVISOPREVIOFRAIS    DM_MONEY,
  BDRENDFRAIS           DM_MONEY,
  BDA13FRAIS            DM_MONEY,
  BD13FRAIS             DM_MONEY,
  BDC13FRAIS            DM_MONEY,
  BDGRATIFICACAOFRAIS   DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TFICHARAIS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFRAIS)
);
