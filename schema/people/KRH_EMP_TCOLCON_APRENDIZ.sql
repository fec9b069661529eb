/* Apprenticeship of an employee: the qualifying educational entity, the contract's term, the
   hiring and practical-activity indicators and the CNPJ that goes with them. */
CREATE TABLE KRH_EMP_TCOLCON_APRENDIZ (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODINSTEST      INTEGER,
  BDINICIOCONTRATO  DATE,
  BDFIMCONTRATO     DATE,
  BDINDCONTRATACAO  INTEGER,
  BDINDAPRENDPRAT   INTEGER,
  BDCNPJ            VARCHAR(20),
  CONSTRAINT PK_KRH_EMP_TCOLCON_APRENDIZ PRIMARY KEY (BDCODEMP, BDCODCOL)
);
