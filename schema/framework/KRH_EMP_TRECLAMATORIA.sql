/* People of a company's labour claims (reclamatórias trabalhistas): the claim (BDCODRT) and the
   person's CPF and name; BDCODCOL the employee when the person was one (null otherwise). */
CREATE TABLE KRH_EMP_TRECLAMATORIA (
  BDCODEMP  INTEGER NOT NULL,
  BDCODRT   INTEGER NOT NULL,
  BDCPFCOL  VARCHAR(14) NOT NULL,
  BDCODCOL  INTEGER,
  BDNOMCOL  VARCHAR(100),
  CONSTRAINT PK_KRH_EMP_TRECLAMATORIA PRIMARY KEY (BDCODEMP, BDCODRT, BDCPFCOL)
);
