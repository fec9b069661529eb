/* Activity codes (CNAE) with their work-accident (RAT) rate by competence month: a row holds from
   BDREFCNAE until the month before the code's next row. */
CREATE TABLE TCNAE_REF (
  BDCODCNAE   VARCHAR(10) NOT NULL,
  BDREFCNAE   INTEGER NOT NULL,
  BDDESCCNAE  VARCHAR(200),
  BDTAXACNAE  DM_MONEY,
  CONSTRAINT PK_TCNAE_REF PRIMARY KEY (BDCODCNAE, BDREFCNAE)
);

/* Each activity code's row in force at the session's competence month (USER_SESSION W_ANOMES):
   the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_TCNAE_REF AS
SELECT C.*
FROM TCNAE_REF C
WHERE C.BDREFCNAE = (
  SELECT MAX(X.BDREFCNAE) FROM TCNAE_REF X
  WHERE X.BDCODCNAE = C.BDCODCNAE
    AND X.BDREFCNAE <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
