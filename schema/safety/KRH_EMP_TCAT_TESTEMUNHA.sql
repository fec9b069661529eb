/* Witnesses of an accident report, in order (BDORDEM): name, address, city (TCIDADE),
   telephone, and the witness's own employee code when the witness is an employee. */
CREATE TABLE KRH_EMP_TCAT_TESTEMUNHA (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDCHAVE             INTEGER NOT NULL,
  BDORDEM             INTEGER NOT NULL,
  BDNOMETES           VARCHAR(100),
  BDLOGRTES           VARCHAR(15),
  BDENDTES            VARCHAR(60),
  BDNUMTES            VARCHAR(11),
  BDBAITES            VARCHAR(50),
  BDCEPTES            VARCHAR(9),
  BDCODCID            INTEGER,
  BDDDDTES            INTEGER,
  BDFONETES           VARCHAR(15),
  BDCODCOLTESTEMUNHA  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCAT_TESTEMUNHA PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM)
);
