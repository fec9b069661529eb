/* What a bank-file writer keeps about a company between runs: per company (BDCODEMP), writer
   (BDCLASS, its class name) and item (BDCAMPO, e.g. "SEQUENCIA", the mark of the first file
   generated), the item's value (BDVALUE). */
CREATE TABLE KRH_EMP_TDADOSEXPBANCO (
  BDCODEMP  INTEGER NOT NULL,
  BDCLASS   VARCHAR(100) NOT NULL,
  BDCAMPO   VARCHAR(60) NOT NULL,
  BDVALUE   INTEGER,
  CONSTRAINT PK_KRH_EMP_TDADOSEXPBANCO PRIMARY KEY (BDCODEMP, BDCLASS, BDCAMPO)
);
