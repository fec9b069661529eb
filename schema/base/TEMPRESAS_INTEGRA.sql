/* A company's codes at outside partners that take its files: BDCODVIACREDI, the company's
   integration code at the Viacredi credit union (written in its salary-credit file and its
   file name). One row per company. */
CREATE TABLE TEMPRESAS_INTEGRA (
  BDCODEMP        INTEGER NOT NULL,
  BDCODVIACREDI   INTEGER,
  CONSTRAINT PK_TEMPRESAS_INTEGRA PRIMARY KEY (BDCODEMP)
);
