/* The seven weekday rows of a time table: BDDIASEMQH 0 Sunday to 6 Saturday, the daily schedule
   worked on that weekday (null or 0: a day off) and the day type (0 worked, 1 weekly rest,
   2 compensated). */
CREATE TABLE KRH_BASE_TQH_DIAS (
  BDCODPQUA   INTEGER NOT NULL,
  BDCODQH     INTEGER NOT NULL,
  BDDIASEMQH  INTEGER NOT NULL,
  BDCODQHH    INTEGER,
  BDTIPODSR   INTEGER,
  CONSTRAINT PK_KRH_BASE_TQH_DIAS PRIMARY KEY (BDCODPQUA, BDCODQH, BDDIASEMQH)
);
