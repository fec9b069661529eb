/* The working days of intermittent-work convocations prepared for sending to the web product
   Kalvo: emptied for every company before a preparation, then filled with the days to send (the
   convocation, the day and its daily schedule, as in KRH_EMP_TINTERMITENTE_QHDIAS). */
CREATE TABLE KRH_EMP_TINTERM_QHDIAS_KALVO (
  BDCODEMP     INTEGER NOT NULL,
  BDCODCOL     INTEGER NOT NULL,
  BDCODCONTTI  INTEGER NOT NULL,
  BDDATADTI    DATE NOT NULL,
  BDCODQHDTI   INTEGER,
  BDCODQHH     INTEGER,
  CONSTRAINT PK_KRH_EMP_TINTERM_QHDIAS_KALVO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATADTI)
);
