/* Time-clock file layouts: where each field of a punch file's line sits (character positions
   from 1, start and end inclusive) or, with BDUTISEP "TRUE", which separator divides the fields;
   how company and employee are identified and the form of the times. Layout 1 is the standard
   clock layout and is never deleted. */
CREATE TABLE KRHP_BASE_IMPPONTO (
  BDCODIMPPONTO   INTEGER NOT NULL,
  BDDESCIMPPONTO  VARCHAR(100),
  BDUTISEP        DM_BOOL,
  BDSEPCAMPO      VARCHAR(5),
  BDSEPDECIMAL    VARCHAR(5),
  BDTIPCODCOL     INTEGER,
  BDTIPCODEMP     INTEGER,
  BDREFHOR        INTEGER,
  BDCOLINIEMP     INTEGER,
  BDCOLFIMEMP     INTEGER,
  BDCOLINICOL     INTEGER,
  BDCOLFIMCOL     INTEGER,
  BDCOLINIPIS     INTEGER,
  BDCOLFIMPIS     INTEGER,
  BDCOLINIDIA     INTEGER,
  BDCOLFIMDIA     INTEGER,
  BDCOLINIMES     INTEGER,
  BDCOLFIMMES     INTEGER,
  BDCOLINIANO     INTEGER,
  BDCOLFIMANO     INTEGER,
  CONSTRAINT PK_KRHP_BASE_IMPPONTO PRIMARY KEY (BDCODIMPPONTO)
);
