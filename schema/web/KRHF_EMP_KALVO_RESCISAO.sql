/* Terminations received from the web HR product, staged while their file is imported: one row per
   termination, with the competence month of its date (BDREF, yyyymm) and the received file and the
   record inside it they came from. */
CREATE TABLE KRHF_EMP_KALVO_RESCISAO (
  BDCODEMP  INTEGER NOT NULL,
  BDCODCOL  INTEGER NOT NULL,
  BDREF     INTEGER,
  BDCODARQ  INTEGER NOT NULL,
  BDCODREG  INTEGER NOT NULL,
  CONSTRAINT PK_KRHF_EMP_KALVO_RESCISAO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODARQ, BDCODREG)
);
