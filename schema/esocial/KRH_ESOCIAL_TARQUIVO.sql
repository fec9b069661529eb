/* eSocial event records: one row per event generated for a company (and employee), with the
   receipt the government returned; BDCHAVE identifies what the event is about (an intermittent
   convocation's ends with "_" and its number). A table event of an establishment or tax
   allocation unit that stands for a service taker names its cost centre: chart BDCODCENTRO and
   centre BDCODTPCC (CENTROS_TPCC); both are empty for the company's own establishment. An
   exclusion event (type 38) names the type of the event it removes (BDEVENTOEXCLUSAO) and that
   event's BDCODIGO (BDEVTEXCLUIDO); BDCODTER is the autonomous worker of an event about one (0 or
   empty for employees). An accident report's event (type 27) names the report (BDCHAVECAT), a
   health certificate's event (type 28) the certificate (BDCHAVEASO). An event the system
   generated carries its Id (BDIDEVENTO) and its signed XML (BDXML, the UTF-8 bytes, kept as a binary
   blob so that a compressed document fits too); BDSTATUS 0 is an event
   stored for a later send. BDDATARETORNO and BDHORARETORNO: when the government's answer came back. New keys come from GEN_KRH_ESOCIAL_TARQUIVO, raised above every stored
   key before a batch is stored. BDCODTIPO is a kind of KRH_ESOCIAL_TTIPO_ARQ. A returned event
   kept for comparison (an S-5002 totaliser) may hold its XML compressed as a zlib stream, and
   BDVERSAO numbers the versions of a worker's event of one month (1 the first, higher ones the
   versions that replaced it). */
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
  BDEVENTOEXCLUSAO  INTEGER,
  BDEVTEXCLUIDO     INTEGER,
  BDCODTER          INTEGER,
  BDCHAVECAT        INTEGER,
  BDCHAVEASO        INTEGER,
  BDIDEVENTO        VARCHAR(36),
  BDXML             BLOB SUB_TYPE BINARY,
  BDVERSAO          INTEGER DEFAULT 1,
  BDDATARETORNO DATE,
  BDHORARETORNO TIME,
  CONSTRAINT PK_KRH_ESOCIAL_TARQUIVO PRIMARY KEY (BDCODIGO)
);

CREATE INDEX IDX_KRH_ESOCIAL_TARQUIVO_COL ON KRH_ESOCIAL_TARQUIVO (BDCODEMP, BDCODCOL);
/* The event Id: a new Id's sequence continues those stored in its second, and an event stored is
   found again by its Id. */
CREATE INDEX IDX_KRH_ESOCIAL_TARQUIVO_ID ON KRH_ESOCIAL_TARQUIVO (BDIDEVENTO);

CREATE GENERATOR GEN_KRH_ESOCIAL_TARQUIVO;
