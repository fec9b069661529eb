/* The suite's register of third parties as the calculations read it: every third party with its
   data by competence in force at the session's competence month (USER_SESSION W_ANOMES, yyyymm;
   without one, the latest row): name, CPF or CNPJ (the register's when the month's row has none),
   Simples classification, city of residence; the inactive flag and the micro-entrepreneur's CPF.
   BDUTILIZADESCSIMPLIFICADO: whether the monthly simplified income-tax deduction applies, as the
   register's HR data keep it ("FALSE" when they say nothing). */
CREATE VIEW VW_TTERCEIRO AS
SELECT TER.BDCODTER, REF.BDNOMETER, COALESCE(REF.BDCGCTER, TER.BDCGCTER) BDCGCTER, TER.BDINATIVO,
       REF.BDREFEMP, REF.BDENQSIMPLESFEDTER, REF.BDCODCID, RH.BDCPFMEITER,
       CAST(COALESCE(RH.BDUTILIZADESCSIMPLIFICADO, 'FALSE') AS VARCHAR(5)) BDUTILIZADESCSIMPLIFICADO
FROM TTERCEIRO TER
LEFT OUTER JOIN TTERCEIRO_REF REF ON (REF.BDCODTER = TER.BDCODTER AND REF.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM TTERCEIRO_REF X
  WHERE X.BDCODTER = TER.BDCODTER
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)))
LEFT OUTER JOIN TTERCEIRO_RH RH ON (RH.BDCODTER = TER.BDCODTER);
