/* eSocial event records: one row per event generated for a company (and employee), with the
   receipt the government returned; BDCHAVE identifies what the event is about (an intermittent
   convocation's ends with "_" and its number). A table event of an establishment or tax
   allocation unit that stands for a service taker names its cost centre: chart BDCODCENTRO and
   centre BDCODTPCC (CENTROS_TPCC); both are empty for the company's own establishment. */
CREATE TABLE KRH_ESOCIAL_TARQUIVO (
  BDCODIGO   INTEGER NOT NULL,
  BDCODEMP   INTEGER,
  BDCODCOL   INTEGER,
  BDCODTIPO  INTEGER,
  BDREFARQ   INTEGER,
  BDSTATUS   INTEGER,
  BDRECIBO   VARCHAR(60),
  BDCODTPCC  INTEGER,
  BDCODCENTRO INTEGER,
  BDCHAVE    VARCHAR(100),
  CONSTRAINT PK_KRH_ESOCIAL_TARQUIVO PRIMARY KEY (BDCODIGO)
);

CREATE INDEX IDX_KRH_ESOCIAL_TARQUIVO_COL ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDCODCOL);
