/* Occurrences recorded per eSocial event (BDCODEVT) of a company: code, description, whether it
   is an error (BDERRO "TRUE"/"FALSE") and where in the event it was found. */
CREATE TABLE KRH_ESOCIAL_TOCORRENCIA_EVT (
  BDCODOCO  INTEGER NOT NULL,
  BDCODEMP  INTEGER,
  BDCODEVT  INTEGER,
  BDCODIGO  INTEGER,
  BDDESC    VARCHAR(2048),
  BDERRO    DM_BOOL,
  BDLOCAL   VARCHAR(2048),
  CONSTRAINT PK_KRH_ESOCIAL_TOCORRENCIA_EVT PRIMARY KEY (BDCODOCO)
);
