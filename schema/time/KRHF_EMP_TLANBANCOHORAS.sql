/* Entries of the employees' hour bank: hours credited (BDCREDITO) or debited (BDDEBITO), in
   decimal hours, of an employee (BDCODEMP, BDCODCOL) in a competence month (BDREFERENCIA, yyyymm);
   BDSEQ numbers the entries of the employee and month. The balance of a month is the sum of
   credits less debits of every entry up to and including it. */
CREATE TABLE KRHF_EMP_TLANBANCOHORAS (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFERENCIA  INTEGER NOT NULL,
  BDSEQ         INTEGER NOT NULL,
  BDCREDITO     NUMERIC(18,4) DEFAULT 0,
  BDDEBITO      NUMERIC(18,4) DEFAULT 0,
  CONSTRAINT PK_KRHF_EMP_TLANBANCOHORAS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFERENCIA, BDSEQ)
);

/* The entries of a company up to a month. */
CREATE INDEX IDX_KRHF_EMP_TLANBANCOHORAS_REF ON KRHF_EMP_TLANBANCOHORAS (BDCODEMP, BDREFERENCIA);
