/* Registry of the eSocial records generated per company: the record's key (BDCHAVE, from
   GEN_KRH_ES_CHAVE_ARQ), its movement type (KRH_ES_BASE_MOVIMENTO_ESOCIAL, 0 when none has the
   event's acronym), its status (KRH_ES_BASE_TSTATUS_ESOCIAL) and the competence month in which
   it was generated (BDREFINI, yyyymm). The XML is kept under the same key in
   KRH_ES_EMP_TARQ_ESOCIAL. */
CREATE TABLE KRH_ES_EMP_TREGISTRO_ESOCIAL (
  BDCODEMP        INTEGER NOT NULL,
  BDCHAVE         BIGINT NOT NULL,
  BDCODTMESOCIAL  INTEGER,
  BDCODSTATUS     INTEGER,
  BDREFINI        INTEGER,
  BDREFFIM        INTEGER,
  CONSTRAINT PK_KRH_ES_EMP_TREGISTRO_ESOC PRIMARY KEY (BDCODEMP, BDCHAVE)
);

CREATE GENERATOR GEN_KRH_ES_CHAVE_ARQ;
