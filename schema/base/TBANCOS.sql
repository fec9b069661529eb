/* The suite's banks: its own bank code, the bank's FEBRABAN number and whether the bank is
   enabled for the web HR product. */
CREATE TABLE TBANCOS (
  BDCODBAN       INTEGER NOT NULL,
  BDCODFEBRABAN  INTEGER,
  BDKALVOSOCIAL  DM_BOOL,
  BDNOMBAN       VARCHAR(100),
  CONSTRAINT PK_TBANCOS PRIMARY KEY (BDCODBAN)
);
