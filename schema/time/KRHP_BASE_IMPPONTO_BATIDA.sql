/* Punch positions of a time-clock layout: one row per punch of a line (BDITEM 1 = the first),
   with the first and last character positions of its time. */
CREATE TABLE KRHP_BASE_IMPPONTO_BATIDA (
  BDCODIMPPONTO  INTEGER NOT NULL,
  BDITEM         INTEGER NOT NULL,
  BDCOLINI       INTEGER,
  BDCOLFIM       INTEGER,
  CONSTRAINT PK_KRHP_BASE_IMPPONTO_BATIDA PRIMARY KEY (BDCODIMPPONTO, BDITEM)
);
