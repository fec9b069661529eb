/* GPS payment code of a contributor and whether the INSS withheld is deducted in the income-tax
   base, by competence month: a row holds from BDREFCOL until the next row of the same contract. */
CREATE TABLE KRHF_EMP_TCON_VINC (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDREFCOL           INTEGER NOT NULL,
  BDCODGPS           INTEGER,
  BDDESCINSSDOIRCOL  VARCHAR(5),
  CONSTRAINT PK_KRHF_EMP_TCON_VINC PRIMARY KEY (BDCODEMP, BDCODCOL, BDREFCOL)
);
