/* Time tables, grouped in time-table plans (BDCODPQUA). Flags hold "TRUE"/"FALSE".
   BDFOLGASALTERNADAS: the schedule alternates its rest days; BDDOMINGOFA to BDSABADOFA: the
   weekday takes part in the alternation; BDALTERAORDEMFOLGA: the order in which the alternation
   starts. BDQUADROFLEXIVEL: the pairs hold break length and flexible hours instead of clock times;
   BDDESCESOCIAL: the description sent to eSocial. */
CREATE TABLE KRH_BASE_TQH (
  BDCODPQUA           INTEGER NOT NULL,
  BDCODQH             INTEGER NOT NULL,
  BDDESCQH            VARCHAR(100),
  BDINATIVO           DM_BOOL,
  BDFOLGASALTERNADAS  DM_BOOL,
  BDDOMINGOFA         DM_BOOL,
  BDSEGUNDAFA         DM_BOOL,
  BDTERCAFA           DM_BOOL,
  BDQUARTAFA          DM_BOOL,
  BDQUINTAFA          DM_BOOL,
  BDSEXTAFA           DM_BOOL,
  BDSABADOFA          DM_BOOL,
  BDALTERAORDEMFOLGA  INTEGER,
  BDQUADROFLEXIVEL    DM_BOOL,
  BDDESCESOCIAL       VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TQH PRIMARY KEY (BDCODPQUA, BDCODQH)
);
