/* Branches of the suite's banks: the bank's own branch number BDCODAGBAN and its check digit
   BDCODAGBANDV, which payslips and receipts print. */
CREATE TABLE TBANCOS_AG (
  BDCODBAN  INTEGER NOT NULL,
  BDCODAG   INTEGER NOT NULL,
  BDNOMAG     VARCHAR(100),
  BDCODAGBAN  VARCHAR(10),
  BDCODAGBANDV  VARCHAR(2),
  CONSTRAINT PK_TBANCOS_AG PRIMARY KEY (BDCODBAN, BDCODAG)
);
