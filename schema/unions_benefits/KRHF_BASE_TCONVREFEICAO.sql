/* Meal-voucher agreements with the unit value of one voucher; the value by competence month lives
   in KRHF_BASE_TCONVREFEICAO_REF. */
CREATE TABLE KRHF_BASE_TCONVREFEICAO (
  BDCODCONVREF  INTEGER NOT NULL,
  BDDESC        VARCHAR(100),
  BDVALUNI      DOUBLE PRECISION,
  CONSTRAINT PK_KRHF_BASE_TCONVREFEICAO PRIMARY KEY (BDCODCONVREF)
);

/* Each agreement with the unit value in force at the session's competence month (USER_SESSION
   W_ANOMES): the value of its latest month not after it; an agreement without a value by month by
   then keeps the catalogue's value. Without a competence set, the latest value. */
CREATE VIEW VW_KRHF_BASE_TCONVREFEICAO_REF AS
SELECT C.BDCODCONVREF, C.BDDESC,
       COALESCE((SELECT FIRST 1 R.BDVALUNI FROM KRHF_BASE_TCONVREFEICAO_REF R
                 WHERE R.BDCODCONVREF = C.BDCODCONVREF
                   AND R.BDREF <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
                 ORDER BY R.BDREF DESC), CAST(C.BDVALUNI AS NUMERIC(18,4))) BDVALUNI
FROM KRHF_BASE_TCONVREFEICAO C;

/* The codes handed out for new meal-voucher agreements: outside any transaction, so that two
   callers never get the same code. */
CREATE GENERATOR GEN_KRHF_BASE_TCONVREFEICAO;

SET TERM ^ ;
/* The next free meal-voucher agreement code: the sequence's next value, first raised above every
   code stored when agreements were written with codes of their own. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_CONVREFEICAO
RETURNS (BDCODCONVREF INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCODCONVREF = GEN_ID(GEN_KRHF_BASE_TCONVREFEICAO, 1);
  SELECT COALESCE(MAX(BDCODCONVREF), 0) FROM KRHF_BASE_TCONVREFEICAO INTO :WMAX;
  IF (BDCODCONVREF <= WMAX) THEN
    BDCODCONVREF = GEN_ID(GEN_KRHF_BASE_TCONVREFEICAO, WMAX - BDCODCONVREF + 1);
  SUSPEND;
END^
SET TERM ; ^
