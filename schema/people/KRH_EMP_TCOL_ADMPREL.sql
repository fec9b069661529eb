/* Preliminary admissions: the short registration of a worker sent before the full admission.
   BDIDKALVO: key of the preliminary admission in the web HR product. */
CREATE TABLE KRH_EMP_TCOL_ADMPREL (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDNOMCOL        VARCHAR(100),
  BDCODCLA        INTEGER,
  BDCPFCOL        VARCHAR(14),
  BDPISCOL        VARCHAR(14),
  BDDATANASCCOL   DATE,
  BDDATAADMCOL    DATE,
  BDMATRICULA     VARCHAR(30),
  BDSTATUSQC      INTEGER,
  BDRECIBO        VARCHAR(40),
  BDTIPOCADASTRO  INTEGER,
  BDIDKALVO       INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ADMPREL PRIMARY KEY (BDCODEMP, BDCODCOL)
);
