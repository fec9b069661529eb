/* Payments of the guides of the common tax-payment register (TDARFPADRAO, by company and
   BDCHAVEDARF): one row per payment (BDCODPGTO) with its date and value, the online banking plan
   and confirmation key, and the key of the payment within the guide. */
CREATE TABLE TDARFGERPGTO (
  BDCODEMP           INTEGER NOT NULL,
  BDCHAVEDARF        INTEGER NOT NULL,
  BDCODPGTO          INTEGER NOT NULL,
  BDDATAPGTO         DATE,
  BDVLRPGTO          DM_MONEY,
  BDCODPLANOONLINE   INTEGER,
  BDCHAVECONFONLINE  VARCHAR(60),
  BDCHAVEPGTODARF    INTEGER,
  CONSTRAINT PK_TDARFGERPGTO PRIMARY KEY (BDCODEMP, BDCHAVEDARF, BDCODPGTO)
);
