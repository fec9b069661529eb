/* An employee's codes in outside systems that take the payroll: BDFINANCEIROSSW, the employee's
   financial location in the SSW financial system ("Local financeiro"), without which the employee's
   net pay cannot be exported there. One row per contract. */
CREATE TABLE KRHF_EMP_TCOLCON_INTEGRACOES (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDFINANCEIROSSW  VARCHAR(20),
  CONSTRAINT PK_KRHF_EMP_TCOLCON_INTEGRACOES PRIMARY KEY (BDCODEMP, BDCODCOL)
);
