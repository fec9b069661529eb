/* The proxy the installation's requests to outside services go through: the row whose BDUSAPROXY
   is "TRUE" applies (none: direct connections); BDHOST and BDPORTA the proxy's address, BDUSERNAME
   and BDPASSWORD its credentials, handed to the transport only. BDCODPROXY numbers the rows. */
CREATE TABLE TPROXY (
  BDCODPROXY  INTEGER NOT NULL,
  BDUSAPROXY  DM_BOOL,
  BDHOST      VARCHAR(200),
  BDPORTA     INTEGER,
  BDUSERNAME  VARCHAR(100),
  BDPASSWORD  VARCHAR(200),
  CONSTRAINT PK_TPROXY PRIMARY KEY (BDCODPROXY)
);
