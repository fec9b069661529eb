/* Hiring-quota marks of an employee contract (the quota of disabled workers and of apprentices the
   contract counts for), and the answers of the contract's eSocial cadastral qualification: what was
   sent (name, birth date, CPF and PIS as entered), the day of the consultation and the portal's
   message and guidance. BDCODQC numbers the rows (filled by the generator when an insert leaves it
   out), so each consultation keeps a row of its own. */
CREATE TABLE KRH_EMP_TCOLCON_QC (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODQC           INTEGER NOT NULL,
  BDCOTAPCD         DM_BOOL,
  BDCOTAAPRENDIZ    DM_BOOL,
  BDNOMCOLQC        VARCHAR(100),
  BDDATANASCQC      DATE,
  BDCPFCOLQC        VARCHAR(20),
  BDPISCOLQC        VARCHAR(20),
  BDDATACONSULTAQC  DATE,
  BDMENSAGEMQC      VARCHAR(1000),
  BDORIENTACAOQC    VARCHAR(1000),
  CONSTRAINT PK_KRH_EMP_TCOLCON_QC PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODQC)
);

CREATE GENERATOR GEN_KRH_EMP_TCOLCON_QC;

SET TERM ^ ;
CREATE OR ALTER TRIGGER KRH_EMP_TCOLCON_QC_BI FOR KRH_EMP_TCOLCON_QC
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.BDCODQC IS NULL) THEN
    NEW.BDCODQC = GEN_ID(GEN_KRH_EMP_TCOLCON_QC, 1);
END^
SET TERM ; ^
