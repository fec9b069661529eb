/* Configurable reports defined by the payroll office: the title and two IRRF settings of each
   report (1 set, 0 not): BDBASESIRBRUTO reads the IRRF bases gross, from the IRRF bases report,
   instead of from the payroll results; BDIRCOMPETENCIA selects payroll results and matches IRRF
   by competence instead of by payment month. Its columns are KRH_BASE_TRELCONF_ITENS. */
CREATE TABLE KRH_BASE_TRELCONF (
  BDCODRELCONF     INTEGER NOT NULL,
  BDTITULOREL      VARCHAR(100),
  BDBASESIRBRUTO   INTEGER DEFAULT 0,
  BDIRCOMPETENCIA  INTEGER DEFAULT 0,
  CONSTRAINT PK_KRH_BASE_TRELCONF PRIMARY KEY (BDCODRELCONF)
);
