/* A company's choice about the provisional measure 932/2020, which halved the rates of SENAI, SESI,
   SENAC, SESC, SENAR, SEST, SENAT and SESCOOP from April to June 2020: BDNAOAPLICAMP932 "TRUE"
   when the company paid the full rates; no row, or "FALSE", the halved ones. */
CREATE TABLE KRHF_BASE_TEMPMP932 (
  BDCODEMP          INTEGER NOT NULL,
  BDNAOAPLICAMP932  DM_BOOL,
  CONSTRAINT PK_KRHF_BASE_TEMPMP932 PRIMARY KEY (BDCODEMP)
);
