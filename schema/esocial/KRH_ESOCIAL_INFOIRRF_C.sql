/* The income-tax items that eSocial recognised for an employee (BDCODCOL) in the S-5002 event stored as
   BDCODEVT (KRH_ESOCIAL_TARQUIVO): one row per item of each payment demonstrative, with the kind
   of value (BDTPVALOR, the event's tpInfoIR), the value, the dependants' deduction that applies to
   it, whether the demonstrative carries cumulative income (BDRRA) and the event's version.
   BDCODINFO is kept for a link to an item of our own (null when none); BDSEQ numbers the rows, so
   that two equal items of one event are both kept. */
CREATE TABLE KRH_ESOCIAL_INFOIRRF_C (
  BDSEQ       BIGINT NOT NULL,
  BDCODEMP    INTEGER NOT NULL,
  BDCODCOL    INTEGER NOT NULL,
  BDCODEVT    INTEGER NOT NULL,
  BDCODINFO   INTEGER,
  BDTPVALOR   INTEGER,
  BDVALOR     DM_MONEY,
  BDVRDEDDEP  DM_MONEY,
  BDRRA       DM_BOOL,
  BDVERSAO    INTEGER,
  CONSTRAINT PK_KRH_ESOCIAL_INFOIRRF_C PRIMARY KEY (BDSEQ)
);
CREATE INDEX IDX_KRH_ESOCIAL_IRRF_C_EVT ON KRH_ESOCIAL_INFOIRRF_C (BDCODEMP, BDCODCOL, BDCODEVT);

CREATE GENERATOR GEN_KRH_ESOCIAL_INFOIRRF_C;

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRH_ESOCIAL_INFOIRRF_C FOR KRH_ESOCIAL_INFOIRRF_C
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.BDSEQ IS NULL) THEN
    NEW.BDSEQ = GEN_ID(GEN_KRH_ESOCIAL_INFOIRRF_C, 1);
END^
SET TERM ; ^
