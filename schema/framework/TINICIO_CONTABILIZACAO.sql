/* The date from which a company's postings of a system of the suite (BDCODSIS; 2 the payroll) go
   to accounting: a re-posting never starts before it. */
CREATE TABLE TINICIO_CONTABILIZACAO (
  BDCODEMP  INTEGER NOT NULL,
  BDCODSIS  INTEGER NOT NULL,
  BDDATA    DATE,
  CONSTRAINT PK_TINICIO_CONTABILIZACAO PRIMARY KEY (BDCODEMP, BDCODSIS)
);
