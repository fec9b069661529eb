/* Calculated service payments of autonomous workers: one row per company, worker and service,
   with the service's INSS base in its INSS competence month BDREFINSSSERV (yyyymm) and the INSS
   withheld from the worker on it (BDVALORINSS);
   BDREFIRRFESOCIAL is the month (yyyymm) whose income tax the payment falls in, with the payment's
   taxable income, its income-tax base (BDBASEIR), the income tax withheld on it (BDVALORIR) and
   the dependants' deduction the tax took into account (BDVALORDEP); BDDATAIRRFESOCIAL the day of
   that payment and BDREFIRSERV the month (yyyymm) whose pay-item attributes its tax was worked out
   with; BDDATAPAGSERV the service's payment date. */
CREATE TABLE KRHF_BASE_CALC_TERC (
  BDCODEMP    INTEGER NOT NULL,
  BDCODTER    INTEGER NOT NULL,
  BDCODSERV   INTEGER NOT NULL,
  BDDATASERV  DATE,
  BDREFINSSSERV  INTEGER,
  BDBASEINSS  DOUBLE PRECISION,
  BDVALORINSS DOUBLE PRECISION,
  BDREFIRRFESOCIAL  INTEGER,
  BDBASEIR    DOUBLE PRECISION,
  BDVALORIR   DOUBLE PRECISION,
  BDVALORDEP  DOUBLE PRECISION,
  BDDATAIRRFESOCIAL  DATE,
  BDREFIRSERV        INTEGER,
  BDDATAPAGSERV      DATE,
  CONSTRAINT PK_KRHF_BASE_CALC_TERC PRIMARY KEY (BDCODEMP, BDCODTER, BDCODSERV)
);
