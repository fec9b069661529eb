/* A company's accounts on government sites: BDCODIGO names the site (3: the eSocial sign-in
   account), BDLOGIN its login (the CPF of the account) and BDSENHA its password. */
CREATE TABLE TCONFIG_ACESSOSITEGOV (
  BDCODEMP  INTEGER NOT NULL,
  BDCODIGO  INTEGER NOT NULL,
  BDLOGIN   VARCHAR(60),
  BDSENHA   VARCHAR(100),
  CONSTRAINT PK_TCONFIG_ACESSOSITEGOV PRIMARY KEY (BDCODEMP, BDCODIGO)
);
