/* Accounting offices, with their logo, registration (CNPJ), address (street type BDLOGRESC,
   street, number, complement, district, CEP, city BDCODCID), phone with its area code and
   e-mail. The RAIS file declares each office as the declarant of its companies. */
CREATE TABLE TESCRITORIO (
  BDCODESC    INTEGER NOT NULL,
  BDLOGOESC   BLOB SUB_TYPE BINARY,
  BDNOMESC    VARCHAR(100),
  BDCNPJESC   VARCHAR(20),
  BDLOGRESC   VARCHAR(20),
  BDENDESC    VARCHAR(100),
  BDNUMESC    VARCHAR(10),
  BDCOMPLESC  VARCHAR(60),
  BDBAIESC    VARCHAR(60),
  BDCEPESC    VARCHAR(10),
  BDCODCID    INTEGER,
  BDDDDESC    INTEGER,
  BDFONEESC   VARCHAR(20),
  BDEMAILESC  VARCHAR(200),
  CONSTRAINT PK_TESCRITORIO PRIMARY KEY (BDCODESC)
);
