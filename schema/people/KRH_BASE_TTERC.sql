/* The HR module's view of the suite's third parties: every autonomous worker (participant kind
   BDCODTIPO 251, or a third party registered without a kind; the suite's other participants are
   not the HR module's) with its data in force at
   the session's competence month (USER_SESSION W_ANOMES, yyyymm; without one, the latest rows),
   under the names the HR screens and reports use: the registration by competence (name, address,
   phone, e-mail, city of residence) and the sex by competence, each the latest row not after the
   month, and the HR data that has no competence (mobile phone, birth date and city, the
   micro-entrepreneur's CPF). A third party without a row by then has nulls in those columns.
   BDCPFTER is the CPF or CNPJ of the register, formatted. */
CREATE VIEW KRH_BASE_TTERC AS
SELECT TER.BDCODTER, REF.BDNOMETER BDNOMTER, TER.BDCGCTER BDCPFTER, RH.BDCPFMEITER, TER.BDINATIVO,
       TER.BDDATACADTER, REF.BDCODCID, RH.BDCODCIDNASCTER, REF.BDLOGRTER, REF.BDENDTER,
       REF.BDNUMTER, REF.BDCOMPTER BDCOMPLTER, REF.BDBAITER, REF.BDCEPTER, REF.BDDDDTER,
       REF.BDFONETER, RH.BDDDDCELTER, RH.BDCELTER, REF.BDEMAILTER, FIS.BDSEXOTER, RH.BDDATANASCTER,
       REF.BDREFEMP
FROM TTERCEIRO TER
LEFT OUTER JOIN TTERCEIRO_REF REF ON (REF.BDCODTER = TER.BDCODTER AND REF.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM TTERCEIRO_REF X
  WHERE X.BDCODTER = TER.BDCODTER
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)))
LEFT OUTER JOIN TTERCEIRO_RH RH ON (RH.BDCODTER = TER.BDCODTER)
LEFT OUTER JOIN KRH_BASE_TTERC_FISREF FIS ON (FIS.BDCODTER = TER.BDCODTER AND FIS.BDREFTERC = (
  SELECT MAX(X.BDREFTERC) FROM KRH_BASE_TTERC_FISREF X
  WHERE X.BDCODTER = TER.BDCODTER
    AND X.BDREFTERC <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)))
WHERE COALESCE(TER.BDCODTIPO, 251) = 251;
