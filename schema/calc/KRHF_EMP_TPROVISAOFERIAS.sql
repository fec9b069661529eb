/* Vacation provision by competence month BDREFPFER and acquisition period BDINIPERAQUISPFER:
   the days provisioned (BDPRPFER) and the provision's amounts, line 0 being the employee's total
   (lines 4 and 5 the provision of the month and its balance), with its cost centre and its FGTS,
   INSS, third-party (FPAS), RAT (CNAE), special-retirement RAT and PIS charges. */
CREATE TABLE KRHF_EMP_TPROVISAOFERIAS (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDREFPFER          INTEGER NOT NULL,
  BDINIPERAQUISPFER  DATE NOT NULL,
  BDLINHAPFER        INTEGER DEFAULT 0 NOT NULL,
  BDPRPFER           DM_MONEY,
  BDTOTPFER          DM_MONEY,
  BDFERIASPFER       DM_MONEY,
  BDUMTERCOPFER      DM_MONEY,
  BDCODTPCC          INTEGER DEFAULT 0,
  BDCODCENTRO        INTEGER DEFAULT 0,
  BDFGTSPFER         DM_MONEY,
  BDINSSPFER         DM_MONEY,
  BDTERCFPASPFER     DM_MONEY,
  BDCNAERATPFER      DM_MONEY,
  BDRATAPOPFER       DM_MONEY,
  BDPISPFER          DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TPROVFERIAS PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER)
);
