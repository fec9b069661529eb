/* Service takers: one per cost centre (chart BDCODCENTRO, centre BDCODTPCC) that works for a
   taker, with its name and registration and the vacation and 13th-salary rules of the taker. */
CREATE TABLE KRH_BASE_TCUSTOM (
  BDCODCENTRO     INTEGER NOT NULL,
  BDCODTPCC       INTEGER NOT NULL,
  BDNOMETOM       VARCHAR(100),
  BDCNPJTOM       VARCHAR(20),
  BDTIPOTOM       INTEGER,
  BDTIPOFERTOM    INTEGER,
  BDSOMSALFERTOM  DM_BOOL,
  BDTIPO13TOM     INTEGER,
  BDSOMSAL13TOM   DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TCUSTOM PRIMARY KEY (BDCODCENTRO, BDCODTPCC)
);
