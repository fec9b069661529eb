/* The situation a contract started from: one row per contract, with the function, schedule,
   salary, working-time regime, contract type (BDCODTIPOCONTRATO) and transfer date at the start
   and, for a union leader placed with the company, the contract of origin. */
CREATE TABLE KRH_EMP_TCOLCON_PARTIDA (
  BDCODEMP               INTEGER NOT NULL,
  BDCODCOL               INTEGER NOT NULL,
  BDCONTRCOL             INTEGER,
  BDDATAADMCOL           DATE,
  BDDATATRFCOL           DATE,
  BDCODPLAFUC            INTEGER,
  BDCODTFUC              INTEGER,
  BDCODPQUA              INTEGER,
  BDCODQH                INTEGER,
  BDSALINICOL            DOUBLE PRECISION,
  BDREGJORTRAB           INTEGER,
  BDTIPOJORNADA          INTEGER,
  BDDESCTPJORNADA        VARCHAR(100),
  BDCODTIPOCONTRATO      INTEGER,
  BDSEGDESCOL            VARCHAR(5),
  BDCATEGESOCIALDIRSIND  INTEGER,
  BDCNPJDIRSIND          VARCHAR(20),
  BDDATAADMDIRSIND       DATE,
  BDMATRICULADIRSIND     VARCHAR(30),
  BDREGTRABDIRSIND       INTEGER,
  BDREGPREVDIRSIND       INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOLCON_PARTIDA PRIMARY KEY (BDCODEMP, BDCODCOL)
);
