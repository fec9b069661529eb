/* eSocial codes of a pay item's incidence on the public servants' own pension schemes (CPRP). */
CREATE TABLE KRH_ESOCIAL_TCPRP (
  BDCODCPRP   INTEGER NOT NULL,
  BDDESCCPRP  VARCHAR(500),
  CONSTRAINT PK_KRH_ESOCIAL_TCPRP PRIMARY KEY (BDCODCPRP)
);
