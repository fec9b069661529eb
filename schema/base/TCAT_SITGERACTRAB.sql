/* Situations that generate a work accident, named in accident reports, with their eSocial code. */
CREATE TABLE TCAT_SITGERACTRAB (
  BDCODSITGER          INTEGER NOT NULL,
  BDDESCSITGERACTRAB   VARCHAR(400),
  BDCODSITGERESOC      INTEGER,
  CONSTRAINT PK_TCAT_SITGERACTRAB PRIMARY KEY (BDCODSITGER)
);
