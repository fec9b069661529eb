/* A company's federal size classification by competence month (BDCODENQFED: 1 micro company,
   2 small company, 3 or more the others): a row holds from BDREFEMP until the month before the
   company's next row. */
CREATE TABLE TENQFED (
  BDCODEMP     INTEGER NOT NULL,
  BDREFEMP     INTEGER NOT NULL,
  BDCODENQFED  INTEGER,
  CONSTRAINT PK_TENQFED PRIMARY KEY (BDCODEMP, BDREFEMP)
);
