/* Company and union pairs that have time rules of their own: company 0 stands for every company,
   union 0 for every union. */
CREATE TABLE KRHP_BASE_CONF (
  BDCODEMP      INTEGER NOT NULL,
  BDCODSINTRAB  INTEGER NOT NULL,
  CONSTRAINT PK_KRHP_BASE_CONF PRIMARY KEY (BDCODEMP, BDCODSINTRAB)
);
