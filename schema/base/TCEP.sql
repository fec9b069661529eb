/* The postal codes the suite knows (8 digits, no hyphen), with their street and city: the
   postal-code search of the registration screens and imports looks them up here. */
CREATE TABLE TCEP (
  BDCEP      VARCHAR(8) NOT NULL,
  BDLOGRCEP  VARCHAR(100),
  BDBAICEP   VARCHAR(60),
  BDCODCID   INTEGER,
  CONSTRAINT PK_TCEP PRIMARY KEY (BDCEP)
);
