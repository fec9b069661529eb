/* Daily schedules that a weekday row of a time table points to. BDHORFLEXIVEL 1: flexible hours
   ("Flexível", otherwise "Fixo"); BDINTERVARIAVEL 1: variable break ("Variável", otherwise
   "Fixo"). */
CREATE TABLE KRH_BASE_TQH_HORARIO (
  BDCODQHH         INTEGER NOT NULL,
  BDDESQHH         VARCHAR(100),
  BDHORFLEXIVEL    INTEGER,
  BDINTERVARIAVEL  INTEGER,
  CONSTRAINT PK_KRH_BASE_TQH_HORARIO PRIMARY KEY (BDCODQHH)
);
