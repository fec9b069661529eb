/* Medical certificate of the first care after an accident: the health establishment (CNES), date
   and time ("HH:MM") of care, physician, hospitalisation and leave during treatment ("TRUE" /
   "FALSE"), days of treatment, nature of the injury (TCAT_NATLESAO), description, probable
   diagnosis, disease (KRH_BASE_TDOENCAS), observation and the web product's identifier. */
CREATE TABLE KRH_EMP_TCAT_ATESTADO (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDCHAVE         INTEGER NOT NULL,
  BDORDEM         INTEGER NOT NULL,
  BDCODCNES       INTEGER,
  BDDTATEND       DATE,
  BDHORAATEND     VARCHAR(5),
  BDCODMED        INTEGER,
  BDINDINTERN     DM_BOOL,
  BDDIASTRAT      INTEGER,
  BDAFASTDURANTE  DM_BOOL,
  BDCODNATLESAO   INTEGER,
  BDDESCLESAO     VARCHAR(400),
  BDDIAGNOSTICO   VARCHAR(255),
  BDCODDOE        INTEGER,
  BDOBSERVACAO    VARCHAR(500),
  BDIDATKALVO     INTEGER,
  CONSTRAINT PK_KRH_EMP_TCAT_ATESTADO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM)
);
