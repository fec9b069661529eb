/* Service types of the suite, which a service entry and a recurring service name. */
CREATE TABLE TTipoServico (
  BDCODTIPOSERV   INTEGER NOT NULL,
  BDDESCTIPOSERV  VARCHAR(100),
  CONSTRAINT PK_TTIPOSERVICO PRIMARY KEY (BDCODTIPOSERV)
);
