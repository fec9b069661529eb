/* People of a company's labour claims (reclamatórias trabalhistas): the claim (BDCODRT) and the
   person's CPF and name; BDCODCOL the employee when the person was one (null otherwise); the contract
   the claim recognises: admission, termination, notice and its projection dates, termination reason
   (BDCODPRES). */
CREATE TABLE KRH_EMP_TRECLAMATORIA (
  BDCODEMP  INTEGER NOT NULL,
  BDCODRT   INTEGER NOT NULL,
  BDCPFCOL  VARCHAR(14) NOT NULL,
  BDCODCOL  INTEGER,
  BDNOMCOL  VARCHAR(100),
  BDDATAADM       DATE,
  BDDATARESCISAO  DATE,
  BDDATAAVPREV    DATE,
  BDPROAVISO      DATE,
  BDCODPRES       INTEGER,
  CONSTRAINT PK_KRH_EMP_TRECLAMATORIA PRIMARY KEY (BDCODEMP, BDCODRT, BDCPFCOL)
);
