/* Catalogue of individual protective equipment: its code, the approval certificate (BDDOCUMENTO,
   the eSocial docAval) and the description, the short description (BDDESCEPI) and the id the web
   product gave the equipment (BDIDEPIKALVO). */
CREATE TABLE KSST_BASE_EPI (
  BDCODEPI     INTEGER NOT NULL,
  BDDOCUMENTO  VARCHAR(255),
  BDDESCRICAO  VARCHAR(999),
  BDDESCEPI    VARCHAR(100),
  BDIDEPIKALVO INTEGER,
  CONSTRAINT PK_KSST_BASE_EPI PRIMARY KEY (BDCODEPI)
);

/* New equipment codes: one sequence. */
CREATE GENERATOR GEN_KSST_BASE_EPI;

SET TERM ^ ;
/* The next free equipment code: the sequence's next value, first raised above every stored code;
   never the same twice. */
CREATE OR ALTER PROCEDURE KSST_SP_CHAVE_EPI
RETURNS (BDCODEPI INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCODEPI = GEN_ID(GEN_KSST_BASE_EPI, 1);
  SELECT COALESCE(MAX(BDCODEPI), 0) FROM KSST_BASE_EPI INTO :WMAX;
  IF (BDCODEPI <= WMAX) THEN
    BDCODEPI = GEN_ID(GEN_KSST_BASE_EPI, WMAX - BDCODEPI + 1);
  SUSPEND;
END^
SET TERM ; ^
