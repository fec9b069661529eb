/* The autonomous workers as the employee-contract edit's search popup lists them, under the
   popup's employee column names: the worker as BDCODCOL, the name in force at the session's
   competence month as BDNOMCOL (BDNOMCOLUPPER in capitals, for the search by the start of a name),
   "Autônomo" as the kind (BDDTPCOL, BDTIPO). A worker belongs to no company: BDCODEMP is 0, which
   the popup's condition "or BDCODEMP = 0" admits under any company. */
CREATE VIEW VW_TTERCEIRO_SOLETRADO (BDCODEMP, BDCODCOL, BDNOMCOL, BDNOMCOLUPPER, BDDTPCOL, BDTIPO, BDCPFTER) AS
SELECT 0, T.BDCODTER, T.BDNOMTER, UPPER(T.BDNOMTER), CAST('Autônomo' AS VARCHAR(20)), CAST('Autônomo' AS VARCHAR(20)),
       T.BDCPFTER
FROM KRH_BASE_TTERC T;
