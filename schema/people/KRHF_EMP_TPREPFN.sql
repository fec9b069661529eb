/* An employee's allocation history: from BDDATAENTRADA and BDHORAENTRADA on the employee works for
   the company itself (no cost centre) or for the cost centre BDCODTPCC of the cost-centre plan
   BDCODCENTRO, until the employee's next row. BDORDEM numbers the employee's rows. */
CREATE TABLE KRHF_EMP_TPREPFN (
  BDCODEMP       INTEGER NOT NULL,
  BDCODCOL       INTEGER NOT NULL,
  BDORDEM        INTEGER NOT NULL,
  BDCODCENTRO    INTEGER,
  BDCODTPCC      INTEGER,
  BDDATAENTRADA  DATE,
  BDHORAENTRADA  TIME,
  BDTIPO         INTEGER,
  BDQTDTEMPO     DOUBLE PRECISION,
  BDCODTIPO      INTEGER,
  BDREFENTRADA   INTEGER,
  CONSTRAINT PK_KRHF_EMP_TPREPFN PRIMARY KEY (BDCODEMP, BDCODCOL, BDORDEM)
);
