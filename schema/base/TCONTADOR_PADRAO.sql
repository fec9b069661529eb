/* Accountants, each working for an accounting office, with the name, e-mail, CPF and birth date
   the RAIS file gives for the person responsible for the declaration. */
CREATE TABLE TCONTADOR_PADRAO (
  BDCODCONT       INTEGER NOT NULL,
  BDCODESC        INTEGER,
  BDNOMECONT      VARCHAR(100),
  BDEMAILCONT     VARCHAR(200),
  BDCPFCONT       VARCHAR(20),
  BDDATANASCCONT  DATE,
  CONSTRAINT PK_TCONTADOR_PADRAO PRIMARY KEY (BDCODCONT)
);
