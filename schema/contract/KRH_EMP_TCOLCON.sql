/* Employee contract: one row per company and employee code, with what does not change by
   competence month. BDCONTRCOL 0 (or null) is an employee, 1 a contributor (paid through the
   payroll without an employment link). Employees take codes below 900000, contributors from
   900000 up. BDNOMCOL is the name of the contract's latest registration row (KRH_EMP_TCOLCON_CAD),
   kept by the database. A contract brought in by an import keeps where it came from: BDCODTIPO
   the kind of import (250 the employee text file) and BDCODIMP the employee code as the file
   wrote it. */
CREATE TABLE KRH_EMP_TCOLCON (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDCONTRCOL          SMALLINT DEFAULT 0,
  BDCODMCAG           INTEGER,
  BDCODCSEG           INTEGER,
  BDREFCSEG           INTEGER,
  BDCODCIDNASC        INTEGER,
  BDCODUF             INTEGER,
  BDDATANASCCOL       DATE,
  BDDATACADCOL        DATE,
  BDDATAADMCOL        DATE,
  BDREFADMCOL         INTEGER,
  BDDATAADICCOL       DATE,
  BDDATAINIAQUICOL    DATE,
  BDCPFCOL            VARCHAR(14),
  BDSEXOCOL           INTEGER,
  BDEMAIL2COL         VARCHAR(100),
  BDCASAPROPRIACOL    DM_BOOL,
  BDRECURSOFGTSCOL    DM_BOOL,
  BDIDKALVO           INTEGER,
  BDSITSD             VARCHAR(100),
  BDSTATUSQC          INTEGER,
  BDSTATUS_ES         INTEGER,
  BDDATA_ES           DATE,
  BDMATRICULA         VARCHAR(30),
  BDADMCOMPLETA       DM_BOOL,
  BDMATRICULASEMVINC  VARCHAR(30),
  BDPENSAONOVA        DM_BOOL,
  BDNOMCOL            VARCHAR(100),
  BDCODTIPO           INTEGER,
  BDCODIMP            VARCHAR(20),
  CONSTRAINT PK_KRH_EMP_TCOLCON PRIMARY KEY (BDCODEMP, BDCODCOL)
);

/* A contract found by its company and CPF (an imported employee's rows find their contract so). */
CREATE INDEX IDX_KRH_EMP_TCOLCON_CPF ON KRH_EMP_TCOLCON (BDCODEMP, BDCPFCOL);

SET TERM ^ ;
/* The admission month (yyyymm) always follows the admission date: the situation filters select
   by it. */
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TCOLCON_REFADM FOR KRH_EMP_TCOLCON
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
  IF (NEW.BDDATAADMCOL IS NOT NULL) THEN
    NEW.BDREFADMCOL = EXTRACT(YEAR FROM NEW.BDDATAADMCOL) * 100 + EXTRACT(MONTH FROM NEW.BDDATAADMCOL);
END^

/* A contract registered after its registration rows takes their latest name. */
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TCOLCON_NOME FOR KRH_EMP_TCOLCON
ACTIVE BEFORE INSERT POSITION 1
AS
BEGIN
  IF (NEW.BDNOMCOL IS NULL) THEN
    SELECT FIRST 1 C.BDNOMCOL FROM KRH_EMP_TCOLCON_CAD C
    WHERE C.BDCODEMP = NEW.BDCODEMP AND C.BDCODCOL = NEW.BDCODCOL
    ORDER BY C.BDREFCOL DESC
    INTO NEW.BDNOMCOL;
END^
SET TERM ; ^

/* Registration numbers (BDMATRICULA) of contracts created by a transfer: "COL" or "CON", the CPF
   digits and the next value of this generator padded to ten digits. */
CREATE SEQUENCE GEN_TCOLCON_MATRICULA;
