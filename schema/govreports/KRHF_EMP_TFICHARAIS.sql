/* RAIS record card: per employee and competence month (yyyymm), the amounts the RAIS reports,
   among them the union contribution, the assistance fee and the confederative contribution of
   months not paid by the payroll. */
CREATE TABLE KRHF_EMP_TFICHARAIS (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDREFFRAIS         INTEGER NOT NULL,
  BDCONTRSINDFRAIS   DM_MONEY,
  BDCONTASSISTFRAIS  DM_MONEY,
  BDCONTCONFFRAIS    DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TFICHARAIS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFFRAIS)
);
