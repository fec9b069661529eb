/* Items of an averages plan: the type of averages, the leave situation (KRH_BASE_TPREPSIT), what
   the average serves (0 vacations, 1 13th salary, 2 leave, 3 notice), the months averaged and the
   range taken, the kinds of calculation and of employee, and whether the calculation month itself
   counts. */
CREATE TABLE KRH_BASE_ITEMS_MEDIASSIND (
  BDCODPMS             INTEGER NOT NULL,
  BDCODIMS             INTEGER NOT NULL,
  BDCODTMS             INTEGER,
  BDCODSIT             INTEGER,
  BDTIPOIMS            INTEGER,
  BDMESESIMS           INTEGER,
  BDMEDFERIMS          INTEGER,
  BDTIPORANGEIMS       INTEGER,
  BDRANGEIMS           INTEGER,
  BDTIPOCALCIMS        INTEGER,
  BDTIPOCOLIMS         INTEGER,
  BDCONSIDERARMESCALC  DM_BOOL,
  CONSTRAINT PK_KRH_BASE_ITEMS_MEDIASSIND PRIMARY KEY (BDCODPMS, BDCODIMS)
);
