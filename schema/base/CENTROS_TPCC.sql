/* Cost centres of the suite, by chart (BDCODCENTRO) and centre (BDCODTPCC); BDTIPO 1 marks a
   centre that is a service taker. BDCTALON is the centre's long (dotted) code in its chart,
   BDTIPCTA the kind of entry ("A" analytic, "S" synthetic), BDAPECTA its short name, BDCODTER the
   suite's third party (TTERCEIRO) that a taker centre stands for. */
CREATE TABLE CENTROS_TPCC (
  BDCODCENTRO  INTEGER NOT NULL,
  BDCODTPCC    INTEGER NOT NULL,
  BDCTALON     VARCHAR(20),
  BDTIPCTA     VARCHAR(1),
  BDNOMCTA     VARCHAR(100),
  BDAPECTA     VARCHAR(30),
  BDTIPO       INTEGER,
  BDCODTER     INTEGER,
  CONSTRAINT PK_CENTROS_TPCC PRIMARY KEY (BDCODCENTRO, BDCODTPCC)
);
