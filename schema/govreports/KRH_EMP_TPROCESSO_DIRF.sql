/* Judicial processes reported in the yearly income-tax statement (DIRF): description, process
   indicator, kind of lawyer with the lawyer's CPF or CNPJ and name, the process number and its
   revenue code (TCODREC). The key is the process code alone. */
CREATE TABLE KRH_EMP_TPROCESSO_DIRF (
  BDCODPDIRF           INTEGER NOT NULL,
  BDDESCPDIRF          VARCHAR(100),
  BDINDICADORPDIRF     INTEGER,
  BDADVOGADOPDIRF      INTEGER,
  BDNUMPROCPDIRF       VARCHAR(30),
  BDCPFADVOGADOPDIRF   VARCHAR(18),
  BDNOMEADVOGADOPDIRF  VARCHAR(100),
  BDCODREC             INTEGER,
  CONSTRAINT PK_KRH_EMP_TPROCESSO_DIRF PRIMARY KEY (BDCODPDIRF)
);
