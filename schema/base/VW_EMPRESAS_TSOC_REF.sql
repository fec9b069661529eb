/* The partners of each company at the session's competence month (W_ANOMES; the latest state
   when none is set): those who entered at or before it and had not left before it. */
CREATE VIEW VW_EMPRESAS_TSOC_REF AS
SELECT S.*
FROM TEMPRESAS_SOCIO S
WHERE COALESCE(S.BDREFINISOC, 0) <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
  AND (S.BDREFFIMSOC IS NULL OR S.BDREFFIMSOC = 0
       OR S.BDREFFIMSOC >= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
