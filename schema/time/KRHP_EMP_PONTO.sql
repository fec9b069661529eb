/* One stored day of an employee's time sheet. BDREFPONTO is the competence month of the sheet the
   day belongs to (it follows the company's closing day, not the date's month); BDORDEM the day's
   service-taker cost centre; BDDATAINT the date as yyyymmdd for the selects; BDOFICIAL "TRUE" once the
   month's official result went to the web product (it is not sent again). */
CREATE TABLE KRHP_EMP_PONTO (
  BDCODPONTO    BIGINT NOT NULL,
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDDATA        DATE NOT NULL,
  BDDATAINT     COMPUTED BY (EXTRACT(YEAR FROM BDDATA) * 10000 + EXTRACT(MONTH FROM BDDATA) * 100 + EXTRACT(DAY FROM BDDATA)),
  BDREFPONTO    INTEGER,
  BDORDEM       INTEGER,
  BDOBSERVACAO  VARCHAR(500),
  BDDIARIA      DM_BOOL,
  BDOFICIAL     DM_BOOL,
  CONSTRAINT PK_KRHP_EMP_PONTO PRIMARY KEY (BDCODPONTO)
);

CREATE INDEX IX_KRHP_EMP_PONTO_COL ON KRHP_EMP_PONTO (BDCODEMP, BDCODCOL, BDREFPONTO);
CREATE INDEX IX_KRHP_EMP_PONTO_DATA ON KRHP_EMP_PONTO (BDCODEMP, BDCODCOL, BDDATA);

/* Keys of new days. */
CREATE GENERATOR GEN_KRHP_EMP_PONTO;

SET TERM ^ ;
/* Days numbered elsewhere (imports take the highest stored key plus a count) keep the generator
   above every stored key, so a key taken from it is never one in use. */
CREATE OR ALTER TRIGGER TR_KRHP_EMP_PONTO_GEN FOR KRHP_EMP_PONTO
ACTIVE BEFORE INSERT POSITION 0
AS
DECLARE VARIABLE ATUAL BIGINT;
BEGIN
  ATUAL = GEN_ID(GEN_KRHP_EMP_PONTO, 0);
  IF (NEW.BDCODPONTO > ATUAL) THEN
    ATUAL = GEN_ID(GEN_KRHP_EMP_PONTO, NEW.BDCODPONTO - ATUAL);
END^
SET TERM ; ^
