/* The standard rubrics of the domestic-employer portal, delivered with the system, with their
   flags (texts as the delivered data and the configuration screen write them). */
CREATE TABLE KRHF_BASE_TRUBRICAS_DOM_PADRAO (
  BDCODIGO     INTEGER NOT NULL,
  BDNOME       VARCHAR(100),
  BDDESCRICAO  VARCHAR(500),
  BDPROVDESC   INTEGER,
  BDMENSAL     VARCHAR(10),
  BD13         VARCHAR(10),
  BDRESC       VARCHAR(10),
  BDINSS       VARCHAR(10),
  BDFGTS       VARCHAR(10),
  BDIR         VARCHAR(10),
  CONSTRAINT PK_KRHF_BASE_TRUBDOMPADRAO PRIMARY KEY (BDCODIGO)
);
