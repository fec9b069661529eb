/* Members of the saved selections of autonomous workers: one row per worker (BDCODTER) of a
   selection (BDCODIGOSEL of KRH_BASE_TNOMESELTERC; null for members saved without a code). */
CREATE TABLE KRH_BASE_TSELTERC (
  BDCODIGOSEL  INTEGER,
  BDCODTER     INTEGER NOT NULL
);
CREATE INDEX IX_KRH_BASE_TSELTERC_SEL ON KRH_BASE_TSELTERC (BDCODIGOSEL);
