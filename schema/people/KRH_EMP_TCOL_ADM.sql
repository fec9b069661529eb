/* Admission data of an employee: one row per employee. BDCODCOLPONTO is the employee's code in
   the time-clock system. An employee admitted by transfer keeps the previous employer's document
   (BDCNPJEMPANT), registration (BDFICHAREGANT) and admission date (BDDATAADMANT). As the eSocial
   admission reports it: BDCODTIPOADMSOCIAL the kind of admission, BDCODTIPOCONTRATO the contract's
   term (1 open-ended, above 1 fixed-term) with its end BDFIMCONTRATO, and BDMOTCONTRAT the reason
   of a fixed-term hiring (1 a substitution, of the employee BDCOLSUBST). A union officer keeps the
   eSocial category he held at his employer of origin (BDCATEGORIAESOCIALANT). */
CREATE TABLE KRH_EMP_TCOL_ADM (
  BDCODEMP               INTEGER NOT NULL,
  BDCODCOL               INTEGER NOT NULL,
  BDREFCOL               INTEGER,
  BDTIPOADMCOL           INTEGER,
  BDINDADMCOL            INTEGER,
  BDINDCONTRACAO         VARCHAR(10),
  BDNATUOCUPCOL          INTEGER,
  BDTRANSONUS            VARCHAR(5),
  BDDATAINIAQUICOL       DATE,
  BDDATATERMINOCONTFATO  DATE,
  BDSALINICOL            DOUBLE PRECISION,
  BDDIASPRAZO1COL        INTEGER,
  BDDATAFIMPRAZO1COL     DATE,
  BDDIASPRAZO2COL        INTEGER,
  BDDATAFIMPRAZO2COL     DATE,
  BDDESCCONTASSCOL       VARCHAR(5),
  BDDESCCONTSINCOL       VARCHAR(5),
  BDFICHAREGCOL          VARCHAR(20),
  BDLIVROREGCOL          VARCHAR(20),
  BDNROFOLHAREGCOL       INTEGER,
  BDNUMEROPROCESSORT     VARCHAR(30),
  BDNOVADATAADMRT        DATE,
  BDMATRICULART          VARCHAR(30),
  BDESTATUTARIO          VARCHAR(5),
  BDCODTIPOPROV          INTEGER,
  BDCODCOLPONTO          INTEGER,
  BDCNPJEMPANT           VARCHAR(20),
  BDFICHAREGANT          VARCHAR(30),
  BDDATAADMANT           DATE,
  BDCOLSUBST             VARCHAR(30),
  BDREGTRAB              INTEGER,
  BDCODTIPOADMSOCIAL     INTEGER,
  BDCODTIPOCONTRATO      INTEGER,
  BDFIMCONTRATO          DATE,
  BDMOTCONTRAT           INTEGER,
  BDCATEGORIAESOCIALANT  INTEGER,
  BDREGJORTRAB           INTEGER,
  BDREGPREV              INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ADM PRIMARY KEY (BDCODEMP, BDCODCOL)
);

/* Each employee's admission data with the admission facts in force at the session's competence
   month (USER_SESSION W_ANOMES): the employment-link type, union membership and judicial permit
   of the latest KRH_EMP_TCOL_ADMREF row not after it (null without one). Without a competence
   set, those of the latest row. */
CREATE VIEW VW_KRH_EMP_TCOL_ADM AS
SELECT A.*, R.BDVINCEMPCOL, R.BDSINDICALIZADOCOL, R.BDALVARACOL, R.BDCODPROCESSO
FROM KRH_EMP_TCOL_ADM A
LEFT JOIN VW_KRH_EMP_TCOL_ADMREF R ON (R.BDCODEMP = A.BDCODEMP AND R.BDCODCOL = A.BDCODCOL);
