/* The complementary exams listed on a health certificate, numbered within it (BDCODEXAME): the
   date, the eSocial observation on the procedure, its order and result indicator, and the
   procedure performed (KRH_ESOCIAL_TPROCDIAGNOSTICO). */
CREATE TABLE KRH_EMP_TCOL_ASO_EXAME (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDCODASO       INTEGER NOT NULL,
  BDCODEXAME     INTEGER NOT NULL,
  BDDTEXAME      DATE,
  BDDESCEXAME    VARCHAR(999),
  BDORDEMEXAME   INTEGER,
  BDRESULTADO    INTEGER,
  BDCODPROCDIAG  INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ASO_EXAME PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME)
);
