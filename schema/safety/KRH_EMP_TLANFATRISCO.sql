/* Risk factors of a special working condition, in sequence (BDCODSEQ): the occupational risk
   (KRH_BASE_TROCUPACIONAL), intensity or concentration, measurement technique and the use of
   collective and individual protective equipment. */
CREATE TABLE KRH_EMP_TLANFATRISCO (
  BDCODEMP    INTEGER NOT NULL,
  BDCODCOL    INTEGER NOT NULL,
  BDCHAVE     INTEGER NOT NULL,
  BDCODSEQ    INTEGER NOT NULL,
  BDCODROCUP  INTEGER,
  BDINTCON    VARCHAR(20),
  BDTECMED    VARCHAR(40),
  BDUTIEPC    VARCHAR(5),
  BDUTIEPI    VARCHAR(5),
  CONSTRAINT PK_KRH_EMP_TLANFATRISCO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ)
);
