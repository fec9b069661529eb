/* Transport-voucher itineraries: a transport line with its company, vehicle and the fare of one
   trip; BDCODOPER and BDCODLINHA are the operator and line codes of the transport-card files. The
   fare by competence month lives in KRHF_BASE_TITINERARIO_REF. */
CREATE TABLE KRHF_BASE_TITINERARIOS (
  BDCODITI      INTEGER NOT NULL,
  BDDESCITI     VARCHAR(100),
  BDLINHAITI    VARCHAR(60),
  BDVEICULOITI  VARCHAR(60),
  BDEMPITI      VARCHAR(100),
  BDVALITI      DOUBLE PRECISION,
  BDCODOPER     VARCHAR(20),
  BDCODLINHA    VARCHAR(20),
  CONSTRAINT PK_KRHF_BASE_TITINERARIOS PRIMARY KEY (BDCODITI)
);

/* Each itinerary of the catalogue with the fare in force at the session's competence month
   (USER_SESSION W_ANOMES): the fare of its latest month not after it; an itinerary without a fare
   by month by then keeps the catalogue's fare. Without a competence set, the latest fare. */
CREATE VIEW VW_KRHF_BASE_TITINERARIOS_REF AS
SELECT I.BDCODITI, I.BDDESCITI, I.BDEMPITI, I.BDLINHAITI, I.BDVEICULOITI, I.BDCODOPER, I.BDCODLINHA,
       COALESCE((SELECT FIRST 1 R.BDVALITI FROM KRHF_BASE_TITINERARIO_REF R
                 WHERE R.BDCODITI = I.BDCODITI
                   AND R.BDREFERENCIA <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
                 ORDER BY R.BDREFERENCIA DESC), I.BDVALITI) BDVALITI
FROM KRHF_BASE_TITINERARIOS I;

SET TERM ^ ;
/* The fare of itinerary PCODITI in the competence month PREF, by the same rule as the view. */
CREATE OR ALTER PROCEDURE SPVAL_ITINERARIO (PCODITI INTEGER, PREF INTEGER)
RETURNS (BDVALOR DOUBLE PRECISION)
AS
BEGIN
  FOR SELECT COALESCE((SELECT FIRST 1 R.BDVALITI FROM KRHF_BASE_TITINERARIO_REF R
                       WHERE R.BDCODITI = I.BDCODITI AND R.BDREFERENCIA <= :PREF
                       ORDER BY R.BDREFERENCIA DESC), I.BDVALITI)
      FROM KRHF_BASE_TITINERARIOS I WHERE I.BDCODITI = :PCODITI
      INTO :BDVALOR
  DO
    SUSPEND;
END^
SET TERM ; ^
