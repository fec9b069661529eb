/* A worker's dependant as an S-1210 payment event declares it for income tax, per company and
   payment competence month (BDREFPGTO, yyyymm): CPF, birth date, name, whether the dependant
   counts for the withholding, type code and description of the dependency. */
CREATE TABLE KRH_EMP_TCADDEPENDENTE (
  BDEMPRESA        INTEGER NOT NULL,
  BDCPFDEPEN       VARCHAR(14) NOT NULL,
  BDREFPGTO        INTEGER NOT NULL,
  BDDTANASCIMENTO  DATE,
  BDNOME           VARCHAR(100),
  BDDEPIRRF        VARCHAR(5),
  BDTIPODEP        INTEGER,
  BDDESCRDEP       VARCHAR(100),
  CONSTRAINT PK_KRH_EMP_TCADDEPENDENTE PRIMARY KEY (BDEMPRESA, BDCPFDEPEN, BDREFPGTO)
);
