/* The suite's companies (employers). Their data by month, the city among them, is in
   TEMPRESAS_REF. BDCODPAVEMP: the plan of expiry alerts the company follows. BDCODLOTACAO: the
   code of the company's own eSocial tax allocation unit (lotação tributária); work rendered to
   the company with no service taker of its own is reported under it, and a branch without one
   under its head office's (BDCODMATRIZ). BDCODEMPSIGA: the company's code at the SIGA
   transport-voucher system. BDQEVREPORT: "TRUE" when the company's employees are listed to the
   maker's report product. BDIEEMP: the company's state tax registration (inscrição estadual). BDCEIEMP: the CEI of a
   company registered by one (formatted, 15 characters). BDDATAINIATIVEMP, BDDATAFIMATIVEMP: the
   first and last day of the company's activity (the last null while it is active), which its
   eSocial employer record reports. BDDOCAUXILIARCAEPF: the CAEPF of an employer registered by
   one (formatted).
   BDKALVO: "TRUE" when the company's records go to the web HR
   product Kalvo; BDNOVOKALVOSOCIAL: "TRUE" when the company is on the product's new platform.
   BDSTATUS_ES, BDDATA_ES: the result of the domestic employer's registration on the eSocial
   portal (1 registered, 2 ignored, 0 otherwise) and its date. BDKALVOESCALA: the month (yyyymm)
   of the last vacation schedule sent to Kalvo for the company. BDCODPLAPADRAO: the chart of
   accounts the company's bookkeeping follows (a chart of PLANOS_TPLA). */
CREATE TABLE TEMPRESAS (
  BDCODEMP INTEGER NOT NULL,
  BDNOMEMP VARCHAR(100),
  BDNOMEEMP VARCHAR(100),
  BDCNPJEMP VARCHAR(20),
  BDDOCAUXILIARCAEPF VARCHAR(20),
  BDSITEMP INTEGER,
  BDREFEMP INTEGER,
  BDFECHAMESEMP INTEGER,
  BDCODMATRIZ INTEGER,
  BDEXPINIESOCIAL DATE,
  BDCODWEB INTEGER,
  BDCODPAVEMP INTEGER,
  BDCODLOTACAO VARCHAR(30),
  BDCODEMPSIGA INTEGER,
  BDQEVREPORT DM_BOOL,
  BDIEEMP VARCHAR(20),
  BDDATAINIATIVEMP DATE,
  BDCEIEMP VARCHAR(20),
  BDDATAFIMATIVEMP DATE,
  BDKALVO DM_BOOL,
  BDNOVOKALVOSOCIAL DM_BOOL,
  BDSTATUS_ES INTEGER,
  BDDATA_ES DATE,
  BDKALVOESCALA INTEGER,
  BDCODPLAPADRAO INTEGER,
  CONSTRAINT PK_TEMPRESAS PRIMARY KEY (BDCODEMP)
);
