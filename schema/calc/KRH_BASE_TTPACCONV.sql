/* Types of agreement (collective agreements, conventions, court decisions): BDTPACCONV is the
   type's code of the legal files, BDDESCTPACCONV its description. */
CREATE TABLE KRH_BASE_TTPACCONV (
  BDCODTPACCONV   INTEGER NOT NULL,
  BDTPACCONV      VARCHAR(5),
  BDDESCTPACCONV  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TTPACCONV PRIMARY KEY (BDCODTPACCONV)
);
