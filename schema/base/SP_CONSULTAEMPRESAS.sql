SET TERM ^ ;
/* The companies the session's user may see (VW_EMPRESAS_USU) with their name in force at the
   competence month PREF (yyyymm; null: the latest name), the suite's name when they have no
   monthly data by then. PCODEMP above 0 gives that company only; PSOATIVAS 1 leaves out the
   inactive companies (BDSITEMP 1). Each row carries the company's CNPJ, state tax registration
   and chart of accounts. */
CREATE OR ALTER PROCEDURE SP_CONSULTAEMPRESAS (PREF INTEGER, PCODEMP INTEGER, PSOATIVAS INTEGER)
RETURNS (BDCODEMP INTEGER, BDNOMEMP VARCHAR(100), BDSITEMP INTEGER, BDCNPJEMP VARCHAR(20), BDIEEMP VARCHAR(20),
        BDCODPLAPADRAO INTEGER)
AS
BEGIN
  FOR SELECT E.BDCODEMP,
             COALESCE((SELECT FIRST 1 R.BDNOMEMP FROM TEMPRESAS_REF R
                       WHERE R.BDCODEMP = E.BDCODEMP AND R.BDREFEMP <= COALESCE(:PREF, 999999)
                       ORDER BY R.BDREFEMP DESC), E.BDNOMEMP),
             E.BDSITEMP, E.BDCNPJEMP, E.BDIEEMP, E.BDCODPLAPADRAO
      FROM TEMPRESAS E
      JOIN VW_EMPRESAS_USU U ON (U.BDCODEMP = E.BDCODEMP)
      WHERE (COALESCE(:PCODEMP, 0) <= 0 OR E.BDCODEMP = :PCODEMP)
        AND (COALESCE(:PSOATIVAS, 0) <> 1 OR COALESCE(E.BDSITEMP, 0) <> 1)
      ORDER BY E.BDCODEMP
      INTO :BDCODEMP, :BDNOMEMP, :BDSITEMP, :BDCNPJEMP, :BDIEEMP, :BDCODPLAPADRAO
  DO SUSPEND;
END^
SET TERM ; ^
