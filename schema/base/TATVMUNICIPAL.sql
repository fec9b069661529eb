/* Municipal activities of the suite (the services list of the ISS), which a service entry names. */
CREATE TABLE tatvmunicipal (
  BDCODATVM   INTEGER NOT NULL,
  BDDESCATVM  VARCHAR(200),
  CONSTRAINT PK_TATVMUNICIPAL PRIMARY KEY (BDCODATVM)
);
