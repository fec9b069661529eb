/* FGTS deposit rates from the competence month BDREFFGTS (yyyymm) until the month before the next
   row (columns chosen here, in percent): BDALIQFGTS for employees, BDALIQFGTSAPR for apprentices
   (eSocial category 103). A contract's own percentage (BDPERCFGTSCOL of its FGTS/GPS data), when
   greater than 0, takes the place of both. */
CREATE TABLE KRHF_TABELAS_TFGTS (
  BDREFFGTS      INTEGER NOT NULL,
  BDALIQFGTS     DOUBLE PRECISION,
  BDALIQFGTSAPR  DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_TABELAS_TFGTS PRIMARY KEY (BDREFFGTS)
);
