/* The third parties' code and name, for the lists and reports that show a worker by name only:
   the name in force at the session's competence month (as VW_TTERCEIRO gives it). */
CREATE VIEW VW_TTERCEIRO_SIMPLES (BDCODTER, BDNOMETER) AS
SELECT T.BDCODTER, T.BDNOMETER FROM VW_TTERCEIRO T;
