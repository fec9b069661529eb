/* Calculation types of the payroll (BDCODCTP: 1 normal payroll, 2 salary advance, 3 13th-salary
   advance, 4 13th salary, 5 13th-salary complement, 6 vacation, 7 profit sharing, 8 complementary
   payroll, 9 termination) with their description BDDESCTP and the pay-item classification code
   BDCLAVER linked to the type. */
CREATE TABLE KRH_BASE_TCALCTIPO (
  BDCODCTP  INTEGER NOT NULL,
  BDDESCTP  VARCHAR(60),
  BDCLAVER  VARCHAR(13),
  CONSTRAINT PK_KRH_BASE_TCALCTIPO PRIMARY KEY (BDCODCTP)
);
