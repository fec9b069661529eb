/* A company's calculation parameters by competence month: a row holds from BDREFEMP until the
   month before the company's next row. The salary advance carries the supplementary-pension
   amounts only when BDPAGEMP is set (not 0). */
CREATE TABLE KRHF_BASE_TEMPCALC (
  BDCODEMP  INTEGER NOT NULL,
  BDREFEMP  INTEGER NOT NULL,
  BDPAGEMP  INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPCALC PRIMARY KEY (BDCODEMP, BDREFEMP)
);
