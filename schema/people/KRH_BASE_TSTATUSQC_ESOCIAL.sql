/* The eSocial cadastral qualification statuses a worker's documents can be in, with their
   description. */
CREATE TABLE KRH_BASE_TSTATUSQC_ESOCIAL (
  BDSTATUSQC  INTEGER NOT NULL,
  BDDESCQC    VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TSTATUSQC_ESOCIAL PRIMARY KEY (BDSTATUSQC)
);
