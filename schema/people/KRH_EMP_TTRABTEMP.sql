/* Temporary work contract of an employee: legal hypothesis and detailed justification, kind of
   inclusion, the first term and its extension (days and end) with the reason of the extension,
   the service taker (BDCODTPCC) and the place where the work is done. */
CREATE TABLE KRH_EMP_TTRABTEMP (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDHIPLEG            INTEGER,
  BDJUSTDETALHADA     VARCHAR(999),
  BDTPINCLUSCONTRAT   INTEGER,
  BDDIASPRAZO1COL     INTEGER,
  BDDATAFIMPRAZO1COL  DATE,
  BDDIASPRAZO2COL     INTEGER,
  BDDATAFIMPRAZO2COL  DATE,
  BDMTVPRORR          VARCHAR(255),
  BDCODTPCC           INTEGER,
  BDCEPTT             VARCHAR(10),
  BDLOGRTT            VARCHAR(20),
  BDENDTT             VARCHAR(100),
  BDNUMENDTT          VARCHAR(10),
  BDCOMPLTT           VARCHAR(60),
  BDBAITT             VARCHAR(60),
  BDCODCID            INTEGER,
  CONSTRAINT PK_KRH_EMP_TTRABTEMP PRIMARY KEY (BDCODEMP, BDCODCOL)
);
