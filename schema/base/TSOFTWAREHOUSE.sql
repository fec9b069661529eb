/* The software house that the eSocial employer record names as the maker of the payroll program
   (its first row): CNPJ, legal name, contact, phone, e-mail and city; BDALTERACAO "TRUE"/"FALSE":
   its data changed since the employer record last went out. */
CREATE TABLE TSOFTWAREHOUSE (
  BDCODIGO       INTEGER NOT NULL,
  BDCNPJ         VARCHAR(20),
  BDRAZAOSOCIAL  VARCHAR(100),
  BDNOMECONTATO  VARCHAR(100),
  BDTELEFONE     VARCHAR(20),
  BDEMAIL        VARCHAR(100),
  BDALTERACAO    DM_BOOL,
  BDCODCID       INTEGER,
  CONSTRAINT PK_TSOFTWAREHOUSE PRIMARY KEY (BDCODIGO)
);
