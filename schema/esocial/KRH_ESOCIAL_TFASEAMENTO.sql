/* A company's eSocial phasing: the dates (and competences) from which it sends the table events,
   the non-periodic events, the periodic events and the health-and-safety events, its eSocial
   option (BDOPCAOESOCIAL) and group (BDGRUPO, 1 to 4), the competence from which it declares
   through DCTFWeb (BDREFINIDCTFWEB, 0 none), the start of its RT events (BDDATAINIRT) and of
   FGTS Digital (BDDATAFGTSDIGITAL). */
CREATE TABLE KRH_ESOCIAL_TFASEAMENTO (
  BDCODEMP            INTEGER NOT NULL,
  BDDATAINITABELA     DATE,
  BDDATAININAOPERIOD  DATE,
  BDDATAINIPERIOD     DATE,
  BDDATAINISST        DATE,
  BDREFINITABELA      INTEGER,
  BDREFININAOPERIOD   INTEGER,
  BDREFINIPERIOD      INTEGER,
  BDREFINISST         INTEGER,
  BDOPCAOESOCIAL      INTEGER,
  BDGRUPO             INTEGER,
  BDREFINIDCTFWEB     INTEGER,
  BDDATAINIRT         DATE,
  BDDATAFGTSDIGITAL   DATE,
  CONSTRAINT PK_KRH_ESOCIAL_TFASEAMENTO PRIMARY KEY (BDCODEMP)
);
