/* Each company's proportionality switches at the session's competence month (the calculation
   parameters in force, VW_KRHF_BASE_TEMPCALC): on admission, termination, vacation, leave and for
   service takers. */
CREATE VIEW VW_KRHF_BASE_TEMPPROP AS
SELECT C.BDCODEMP, C.BDREFEMP, C.BDPROPADMEMP, C.BDPROPRESEMP, C.BDPROPFEREMP, C.BDPROPSITEMP, C.BDPROPTOMEMP
FROM VW_KRHF_BASE_TEMPCALC C;
