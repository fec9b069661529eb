/* Occupations of the Brazilian occupation classification (CBO). BDCNHOBRIGATORIA "TRUE" when the
   occupation requires a driving licence. */
CREATE TABLE KRH_BASE_TCBO (
  BDCODCBO   INTEGER NOT NULL,
  BDDESCCBO  VARCHAR(200),
  BDCNHOBRIGATORIA  DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TCBO PRIMARY KEY (BDCODCBO)
);
