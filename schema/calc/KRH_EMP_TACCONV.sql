/* A company's agreements that grant salary differences: the type (KRH_BASE_TTPACCONV), the
   agreement's date, the competence it refers to, the start and end of its effect and its
   description; the payment date recorded with it (BDDTPGTOBRICONV) and how the differences are
   paid (BDPAGAMENTO: 0 not informed, 1 normal payroll, 2 normal payroll in installments, 3
   complementary payroll, 4 complementary payroll in installments). For accumulated income (RRA):
   the kind of process (BDTIPOPROCESSO: 0 administrative, 1 judicial), its number, the income's
   description and the total court (BDTOTALDESPJDC) and lawyer (BDTOTALDSPADV) expenses. */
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
  BDDTPGTOBRICONV  DATE,
  BDPAGAMENTO      INTEGER,
  BDTIPOPROCESSO   INTEGER,
  BDNUMPROCESSO    VARCHAR(30),
  BDDESCRRA        VARCHAR(255),
  BDTOTALDESPJDC   DM_MONEY,
  BDTOTALDSPADV    DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TACCONV PRIMARY KEY (BDCODEMP, BDCODACCONV)
);
