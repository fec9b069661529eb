/* Legal natures of companies (the federal table of natureza jurídica): code and description. */
CREATE TABLE TNATJUR (
  BDCODNATJUR  INTEGER NOT NULL,
  BDDESCNAT    VARCHAR(200),
  CONSTRAINT PK_TNATJUR PRIMARY KEY (BDCODNATJUR)
);
