/* The commercialisation of rural production that bears the rural contribution (Funrural) of a
   company, by competence month (BDREFERENCIA, yyyymm): each line (BDSEQ) a gross amount
   (BDVALOR) of production sold by the company (BDTIPO 0) or bought by it from rural producers who
   are natural persons (BDTIPO 1, the contribution the company withholds). */
CREATE TABLE KRHF_EMP_TCOMERC_RURAL (
  BDCODEMP      INTEGER NOT NULL,
  BDREFERENCIA  INTEGER NOT NULL,
  BDSEQ         INTEGER NOT NULL,
  BDTIPO        INTEGER DEFAULT 0 NOT NULL,
  BDVALOR       DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_TCOMERC_RURAL PRIMARY KEY (BDCODEMP, BDREFERENCIA, BDSEQ)
);

SET TERM ^ ;
/* The rural contribution (Funrural) of the GPS per company for a month: PFILTROEMP a condition on
   the company under the alias X (X.BDCODEMP; checked by KRH_FN_FILTRO_SEGURO), PREF the month
   (yyyymm); PCODTER, PTIPO and PORDEM are kept for the GPS callers: PTIPO 1 the whole
   commercialisation (sales and purchases), 0 sales only; the others are not used here. One row
   per company with commercialisation in the month: BDBASE its gross amount; BDVALOR the
   contribution at the rates of the company's GPS parameters in force (BDFUNVENDAEMP on sales,
   BDFUNCOMPRAEMP on purchases); BDVALRAT the accident insurance (0.1 %) and BDVALTERC SENAR at the
   company's rate (BDSENAR) on the same base; amounts to the cent. */
CREATE OR ALTER PROCEDURE KRHF_SP_GPS_FUNRURAL_RESUMO (PFILTROEMP BLOB SUB_TYPE TEXT, PREF INTEGER,
  PCODTER INTEGER, PTIPO INTEGER, PORDEM INTEGER)
RETURNS (BDCODEMP INTEGER, BDREFERENCIA INTEGER, BDBASE NUMERIC(18,2), BDVALOR NUMERIC(18,2),
  BDVALRAT NUMERIC(18,2), BDVALTERC NUMERIC(18,2))
AS
DECLARE S BLOB SUB_TYPE TEXT;
DECLARE VENDA NUMERIC(18,4);
DECLARE COMPRA NUMERIC(18,4);
DECLARE TXVENDA NUMERIC(18,4);
DECLARE TXCOMPRA NUMERIC(18,4);
DECLARE TXSENAR NUMERIC(18,4);
BEGIN
  IF (KRH_FN_FILTRO_SEGURO(PFILTROEMP) = 0) THEN
    EXCEPTION E_KRH_FILTRO_RECUSADO;
  S = 'SELECT X.BDCODEMP, SUM(IIF(X.BDTIPO = 0, X.BDVALOR, 0)), SUM(IIF(X.BDTIPO = 1, X.BDVALOR, 0)) ' ||
      'FROM KRHF_EMP_TCOMERC_RURAL X WHERE X.BDREFERENCIA = ' || PREF ||
      IIF(COALESCE(PTIPO, 1) = 1, '', ' AND X.BDTIPO = 0') ||
      IIF(TRIM(COALESCE(PFILTROEMP, '')) <> '', ' AND (' || PFILTROEMP || ')', '') ||
      ' GROUP BY X.BDCODEMP';
  FOR EXECUTE STATEMENT (S) INTO :BDCODEMP, :VENDA, :COMPRA
  DO
  BEGIN
    TXVENDA = 0; TXCOMPRA = 0; TXSENAR = 0;
    SELECT FIRST 1 COALESCE(G.BDFUNVENDAEMP, 0), COALESCE(G.BDFUNCOMPRAEMP, 0), COALESCE(G.BDSENAR, 0)
      FROM KRHF_BASE_TEMPGPS G
     WHERE G.BDCODEMP = :BDCODEMP AND G.BDREFEMP <= :PREF
     ORDER BY G.BDREFEMP DESC
      INTO :TXVENDA, :TXCOMPRA, :TXSENAR;
    BDREFERENCIA = PREF;
    BDBASE = COALESCE(VENDA, 0) + COALESCE(COMPRA, 0);
    BDVALOR = COALESCE(VENDA, 0) * TXVENDA / 100 + COALESCE(COMPRA, 0) * TXCOMPRA / 100;
    BDVALRAT = BDBASE * 0.1 / 100;
    BDVALTERC = BDBASE * TXSENAR / 100;
    SUSPEND;
  END
END^
SET TERM ; ^
