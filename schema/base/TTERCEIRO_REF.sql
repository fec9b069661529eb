/* A third party's data by competence month (BDREFEMP, yyyymm): a row holds from its month until
   the month before the next row of the same third party. BDAPELIDOTER the nickname; BDENQSIMPLESFEDTER the federal Simples
   classification (3 a micro-entrepreneur); BDLOGRTER the street type by its description
   (TLOGRADOURO.BDDESCLOGR); BDCODPAISRES and BDCODCID the country and city of residence. The name
   is kept in WIN1252 so that searches can compare it under the WIN_PTBR collation (accents and case
   folded). */
CREATE TABLE TTERCEIRO_REF (
  BDCODTER            INTEGER NOT NULL,
  BDREFEMP            INTEGER NOT NULL,
  BDAPELIDOTER        VARCHAR(20),
  BDNOMETER           VARCHAR(100) CHARACTER SET WIN1252,
  BDCGCTER            VARCHAR(20),
  BDENQSIMPLESFEDTER  INTEGER,
  BDINATIVO           DM_BOOL,
  BDGERARNMSOCIALTER  DM_BOOL,
  BDNOMESOCIALTER     VARCHAR(100),
  BDCHEGADABRASIL     DATE,
  BDPRIMCNH           DATE,
  BDLOGRTER           VARCHAR(40),
  BDENDTER            VARCHAR(100),
  BDNUMTER            VARCHAR(11),
  BDCOMPTER           VARCHAR(60),
  BDBAITER            VARCHAR(60),
  BDCEPTER            VARCHAR(10),
  BDEMAILTER          VARCHAR(100),
  BDEMAIL2TER         VARCHAR(100),
  BDDDDTER            INTEGER,
  BDFONETER           VARCHAR(20),
  BDCODPAISRES        INTEGER,
  BDCODCID            INTEGER,
  BDCODPAIS  INTEGER,
  CONSTRAINT PK_TTERCEIRO_REF PRIMARY KEY (BDCODTER, BDREFEMP)
);

/* The month of each third party's data to read at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it; for one registered only after it, its first row. */
CREATE VIEW VW_TTERCEIRO_REF_MAX_MIN (BDCODTER, BDREFEMP) AS
SELECT T.BDCODTER,
       COALESCE(MAX(IIF(T.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '')
                                                    AS INTEGER), 999999), T.BDREFEMP, NULL)),
                MIN(T.BDREFEMP))
FROM TTERCEIRO_REF T
GROUP BY T.BDCODTER;
