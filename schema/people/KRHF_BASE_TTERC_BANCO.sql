/* Bank account and payment mode of an autonomous worker by competence month (bank TBANCOS, branch
   TBANCOS_AG with the bank; the PIX key and its type for payments by PIX). A row holds from
   BDREFTERC until the next row of the same worker. */
CREATE TABLE KRHF_BASE_TTERC_BANCO (
  BDCODTER               INTEGER NOT NULL,
  BDREFTERC              INTEGER NOT NULL,
  BDCODBAN               INTEGER,
  BDCODAG                INTEGER,
  BDCTADEPTER            VARCHAR(20),
  BDDIGCTADEPTER         VARCHAR(5),
  BDTIPOCTATER           INTEGER,
  BDMODOPAGTOTER         INTEGER,
  BDMODOPAGTOTERPIXTPCH  INTEGER,
  BDMODOPAGTOTERPIXCH    VARCHAR(100),
  CONSTRAINT PK_KRHF_BASE_TTERC_BANCO PRIMARY KEY (BDCODTER, BDREFTERC)
);
