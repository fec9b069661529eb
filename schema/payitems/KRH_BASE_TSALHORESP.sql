/* A company's special hourly wages: named hourly rates, each paid by a pay item (BDCODVER), with
   an initial rate. BDDESCVERBASHE "TRUE": payslips show BDDESCSHE in place of the pay item's
   description. */
CREATE TABLE KRH_BASE_TSALHORESP (
  BDCODEMP        INTEGER NOT NULL,
  BDCODSHE        INTEGER NOT NULL,
  BDCODVER        INTEGER,
  BDDESCSHE       VARCHAR(100),
  BDDESCVERBASHE  VARCHAR(5),
  BDSALINISHE     DOUBLE PRECISION,
  CONSTRAINT PK_KRH_BASE_TSALHORESP PRIMARY KEY (BDCODEMP, BDCODSHE)
);
