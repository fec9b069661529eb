/* The income-tax items that eSocial recognised for an autonomous worker (BDCODTER) in the S-5002 event stored as
   BDCODEVT (KRH_ESOCIAL_TARQUIVO): one row per item of each payment demonstrative, with the kind
   of value (BDTPVALOR, the event's tpInfoIR), the value, the dependants' deduction that applies to
   it, whether the demonstrative carries cumulative income (BDRRA) and the event's version.
   BDCODINFO is kept for a link to an item of our own (null when none); BDSEQ numbers the rows, so
   that two equal items of one event are both kept. */
CREATE TABLE KRH_ESOCIAL_INFOIRRF_TER (
  BDSEQ       BIGINT NOT NULL,
  BDCODEMP    INTEGER NOT NULL,
  BDCODTER    INTEGER NOT NULL,
  BDCODEVT    INTEGER NOT NULL,
  BDCODINFO   INTEGER,
  BDTPVALOR   INTEGER,
  BDVALOR     DM_MONEY,
  BDVRDEDDEP  DM_MONEY,
  BDRRA       DM_BOOL,
  BDVERSAO    INTEGER,
  CONSTRAINT PK_KRH_ESOCIAL_INFOIRRF_TER PRIMARY KEY (BDSEQ)
);
CREATE INDEX IDX_KRH_ESOCIAL_IRRF_TER_EVT ON KRH_ESOCIAL_INFOIRRF_TER (BDCODEMP, BDCODTER, BDCODEVT);

CREATE GENERATOR GEN_KRH_ESOCIAL_INFOIRRF_TER;

SET TERM ^ ;
CREATE OR ALTER TRIGGER TRG_KRH_ESOCIAL_INFOIRRF_TER FOR KRH_ESOCIAL_INFOIRRF_TER
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.BDSEQ IS NULL) THEN
    NEW.BDSEQ = GEN_ID(GEN_KRH_ESOCIAL_INFOIRRF_TER, 1);
END^
SET TERM ; ^
