/* The SCP companies (silent partnerships) of a company: company BDCODEMPSCP of the suite stands
   for the partnership identified by BDIDENTIFICACAOSCP (the CNPJ of the service taker whose cost
   centres it runs), from month BDDATAINICIAL to month BDDATAFINAL (yyyymm; 0 leaves the bound
   open). A company whose TEMPRESAS_REF row says BDCONTABILIZASCP posts such cost centres under
   the SCP company. */
CREATE TABLE TEMPRESAS_SCP (
  BDCODEMP            INTEGER NOT NULL,
  BDCODEMPSCP         INTEGER NOT NULL,
  BDIDENTIFICACAOSCP  VARCHAR(20) NOT NULL,
  BDDATAINICIAL       INTEGER DEFAULT 0 NOT NULL,
  BDDATAFINAL         INTEGER DEFAULT 0,
  CONSTRAINT PK_TEMPRESAS_SCP PRIMARY KEY (BDCODEMP, BDCODEMPSCP, BDDATAINICIAL)
);
