/* Municipal activities of the suite (the services list of the ISS), which a service entry names;
   BDALIQATVM the activity's ISS rate, taken by an imported service that brings none. */
CREATE TABLE tatvmunicipal (
  BDCODATVM   INTEGER NOT NULL,
  BDDESCATVM  VARCHAR(200),
  BDALIQATVM  DM_MONEY,
  CONSTRAINT PK_TATVMUNICIPAL PRIMARY KEY (BDCODATVM)
);
