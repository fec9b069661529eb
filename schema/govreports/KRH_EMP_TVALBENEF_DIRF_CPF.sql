/* Alimony per company, person CPF (BDCPFCOL) and beneficiary CPF, with the beneficiary's name and
   birth date, for people the statement reports by CPF: BDANODIRF the competence month of the value
   (yyyymm, as in KRH_EMP_TVALBENEF_DIRF), BDANOMESDIRF the month it was paid (yyyymm). */
CREATE TABLE KRH_EMP_TVALBENEF_DIRF_CPF (
  BDCODEMP         INTEGER NOT NULL,
  BDCPFCOL         VARCHAR(14) NOT NULL,
  BDCPFBENEF       VARCHAR(14) NOT NULL,
  BDANODIRF        INTEGER NOT NULL,
  BDANOMESDIRF     INTEGER,
  BDNOMBENEF       VARCHAR(100),
  BDDATANASCBENEF  DATE,
  BDVALDIRF        DOUBLE PRECISION,
  CONSTRAINT PK_KRH_EMP_TVALBENEF_DIRF_CPF PRIMARY KEY (BDCODEMP, BDCPFCOL, BDCPFBENEF, BDANODIRF)
);
