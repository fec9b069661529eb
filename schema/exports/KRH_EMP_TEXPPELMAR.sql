/* Settings of the Pelmar export per company and month (yyyymm): the purchase limit, its value
   and the destination. */
CREATE TABLE KRH_EMP_TEXPPELMAR (
  BDCODEMP          INTEGER NOT NULL,
  BDANOMES          INTEGER NOT NULL,
  BDLIMCOMPRA       DM_MONEY,
  BDVALORLIMCOMPRA  DM_MONEY,
  BDDESTINO         VARCHAR(200),
  CONSTRAINT PK_KRH_EMP_TEXPPELMAR PRIMARY KEY (BDCODEMP, BDANOMES)
);
