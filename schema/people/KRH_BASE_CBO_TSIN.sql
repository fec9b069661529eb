/* Synonym titles of a CBO occupation (KRH_BASE_TCBO): a job function may name one
   (KRH_FUNCOES_TFUC.BDCODCBOTSIN), whose title then stands for the occupation's description. */
CREATE TABLE KRH_BASE_CBO_TSIN (
  BDCODCBO       INTEGER NOT NULL,
  BDCODCBOTSIN   INTEGER NOT NULL,
  BDDESCCBOTSIN  VARCHAR(200),
  CONSTRAINT PK_KRH_BASE_CBO_TSIN PRIMARY KEY (BDCODCBO, BDCODCBOTSIN)
);
