/* Environmental working-condition records (PPP records) of an employee, numbered within the
   employee (BDCHAVE): the start date, the activity, the workplace kind (BDLOCALTRAB) and its
   service taker, the sector, remarks, whether the eSocial event was generated, the receipt, and
   the origin (BDORIGEM: 0 typed, 1 eSocial XML file, 2 made from a company self-declaration,
   named in BDCODAUTODECLARACAO). */
CREATE TABLE KSST_EMP_CONDAMB (
  BDCODEMP             INTEGER NOT NULL,
  BDCODCOL             INTEGER NOT NULL,
  BDCHAVE              INTEGER NOT NULL,
  BDDATAINI            DATE,
  BDDESCATI            VARCHAR(999),
  BDLOCALTRAB          INTEGER,
  BDTOMADOR            INTEGER,
  BDDESCSETOR          VARCHAR(100),
  BDOBSERVACOES        VARCHAR(999),
  BDGEROUEVT           DM_BOOL,
  BDRECIBO             VARCHAR(60),
  BDORIGEM             INTEGER,
  BDCODAUTODECLARACAO  INTEGER,
  CONSTRAINT PK_KSST_EMP_CONDAMB PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);

