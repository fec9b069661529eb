/* The suite's correction indices: code and description. Unions name the index by which they
   correct the items of an averages plan (KRH_BASE_TSINDTRAB_INDICES). */
CREATE TABLE TINDICES (
  BDCODIND   INTEGER NOT NULL,
  BDDESCIND  VARCHAR(60),
  CONSTRAINT PK_TINDICES PRIMARY KEY (BDCODIND)
);
