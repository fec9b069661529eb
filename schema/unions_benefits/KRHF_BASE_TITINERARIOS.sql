/* Transport-voucher itineraries and their ticket value by competence month: a row holds from
   BDREFITI until the next row of the same itinerary. */
CREATE TABLE KRHF_BASE_TITINERARIOS (
  BDCODITI    INTEGER NOT NULL,
  BDREFITI    INTEGER NOT NULL,
  BDDESCITI   VARCHAR(100),
  BDVALITI    DM_MONEY,
  CONSTRAINT PK_KRHF_BASE_TITINERARIOS PRIMARY KEY (BDCODITI, BDREFITI)
);

/* Each itinerary with its value in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_BASE_TITINERARIOS_REF AS
SELECT I.*
FROM KRHF_BASE_TITINERARIOS I
WHERE I.BDREFITI = (
  SELECT MAX(X.BDREFITI) FROM KRHF_BASE_TITINERARIOS X
  WHERE X.BDCODITI = I.BDCODITI
    AND X.BDREFITI <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
