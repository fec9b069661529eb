/* Accounting entries of the suite's accounting module: one row per line of an entry. The lines of
   one entry share its key BDCHAVE (from GEN_KSUC_EMPRESAS_TLAN) and are numbered by BDSEQ; each
   names the company, the date, the chart of accounts BDCODPLAPADRAO, the standard history
   BDCODHIST with its kind BDCODTPHI, either the debit account BDDEBITO or the credit account
   BDCREDITO (a credit line has no debit account), the amount, the history's complement and the
   transaction text. */
CREATE TABLE KSUC_EMPRESAS_TLAN (
  BDCODEMP        INTEGER NOT NULL,
  BDCHAVE         INTEGER NOT NULL,
  BDSEQ           INTEGER NOT NULL,
  BDDATA          DATE,
  BDCODPLAPADRAO  INTEGER,
  BDCODHIST       INTEGER,
  BDCODTPHI       INTEGER,
  BDDEBITO        INTEGER,
  BDCREDITO       INTEGER,
  BDVALOR         DM_MONEY,
  BDCOMPL         VARCHAR(500),
  BDTRANSACAO     VARCHAR(100),
  CONSTRAINT PK_KSUC_EMPRESAS_TLAN PRIMARY KEY (BDCODEMP, BDCHAVE, BDSEQ)
);

/* The key of each accounting entry. */
CREATE SEQUENCE GEN_KSUC_EMPRESAS_TLAN;
