/* People of a company's labour claims (reclamatórias trabalhistas): the claim (BDCODRT) and the
   person's CPF and name; BDCODCOL the employee when the person was one (null otherwise); the contract
   the claim recognises: admission, termination, notice and its projection dates, termination reason
   (BDCODPRES). BDCHAVE numbers the entry within the company (given on insert when left empty): the
   code the entry's dependants, linked contracts and their categories refer to. */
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
  BDCHAVE         INTEGER,
  CONSTRAINT PK_KRH_EMP_TRECLAMATORIA PRIMARY KEY (BDCODEMP, BDCODRT, BDCPFCOL)
);
CREATE UNIQUE INDEX UK_KRH_EMP_TRECLAMATORIA_CHAVE ON KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCHAVE);

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TRECLAMATORIA_CHAVE FOR KRH_EMP_TRECLAMATORIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (COALESCE(NEW.BDCHAVE, 0) = 0) THEN
    SELECT COALESCE(MAX(BDCHAVE), 0) + 1 FROM KRH_EMP_TRECLAMATORIA
    WHERE BDCODEMP = NEW.BDCODEMP
    INTO NEW.BDCHAVE;
END^
SET TERM ; ^
