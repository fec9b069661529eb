/* The installation's rubrics of the domestic-employer portal (BDPADRAO: one of the standard
   ones), with the same flags as the standard catalogue. */
CREATE TABLE KRH_BASE_TRUBRICAS_DOM (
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
  BDPADRAO     VARCHAR(10),
  CONSTRAINT PK_KRH_BASE_TRUBRICAS_DOM PRIMARY KEY (BDCODIGO)
);
