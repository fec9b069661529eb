/* Personal registration of a contract by competence month: a row holds from BDREFCOL until the
   next row of the same contract. */
CREATE TABLE KRH_EMP_TCOLCON_CAD (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDREFCOL            INTEGER NOT NULL,
  BDCONTRCOL          INTEGER,
  BDNOMCOL            VARCHAR(100),
  BDNOMCOLUPPER       COMPUTED BY (UPPER(BDNOMCOL)),
  BDCODPAISRES        INTEGER,
  BDCEPCOL            VARCHAR(10),
  BDLOGRCOL           VARCHAR(20),
  BDENDCOL            VARCHAR(100),
  BDNUMCOL            VARCHAR(10),
  BDCOMPLCOL          VARCHAR(60),
  BDBAICOL            VARCHAR(60),
  BDCODCID            INTEGER,
  BDDDDCOL            INTEGER,
  BDFONECOL           VARCHAR(20),
  BDDDDCELCOL         INTEGER,
  BDCELCOL            VARCHAR(20),
  BDEMAILCOL          VARCHAR(100),
  BDGRAUINSTCOL       INTEGER,
  BDESTCIVCOL         INTEGER,
  BDSEXOCOL           INTEGER,
  BDDATACHEBRASILCOL  DATE,
  BDCASADOBR          DM_BOOL,
  BDFILHOSBR          DM_BOOL,
  BDCODCLE            INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_CAD PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);

/* The registration row of each contract in force at the session's competence month
   (USER_SESSION W_ANOMES, yyyymm): the latest row not after it. Without a competence set, the
   latest row. With it the contract's second e-mail address, which screens show beside the first. */
CREATE VIEW VW_KRH_EMP_TCOLCON_CAD AS
SELECT C.*, COL.BDEMAIL2COL
FROM KRH_EMP_TCOLCON_CAD C
LEFT JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = C.BDCODEMP AND COL.BDCODCOL = C.BDCODCOL)
WHERE C.BDREFCOL = (
  SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOLCON_CAD X
  WHERE X.BDCODEMP = C.BDCODEMP AND X.BDCODCOL = C.BDCODCOL
    AND X.BDREFCOL <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
