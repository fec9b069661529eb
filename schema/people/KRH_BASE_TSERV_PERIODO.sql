/* Recurring services of autonomous workers: a service a worker renders to a company every month
   from BDREFINI to BDREFFIM (yyyymm; 0 or empty: open-ended), on day BDDIASERV, paid BDDIASPAG
   days later. BDAPENASUTEIS "TRUE" (any letter case): the payment falls on a working day, moved
   earlier when BDANTECIPADOMSABFER is "TRUE", else later. Each month's launch turns every service
   in force into one entry of KRH_BASE_TSERVTERC. */
CREATE TABLE KRH_BASE_TSERV_PERIODO (
  BDCODEMP             INTEGER NOT NULL,
  BDCODTER             INTEGER NOT NULL,
  BDCODSEQ             INTEGER NOT NULL,
  BDCODTIPOSERV        INTEGER,
  BDCODTPCC            INTEGER,
  BDCODCENTRO          INTEGER,
  BDREFINI             INTEGER,
  BDREFFIM             INTEGER,
  BDDIASERV            INTEGER,
  BDDIASPAG            INTEGER,
  BDAPENASUTEIS        DM_BOOL,
  BDANTECIPADOMSABFER  DM_BOOL,
  BDVALORSERV          DOUBLE PRECISION,
  BDOBS                VARCHAR(500),
  CONSTRAINT PK_KRH_BASE_TSERV_PERIODO PRIMARY KEY (BDCODEMP, BDCODTER, BDCODSEQ)
);
