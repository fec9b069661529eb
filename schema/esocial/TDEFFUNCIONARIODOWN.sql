/* Employees read from the eSocial download for import into the payroll: per establishment
   (BDCODESTAB, the company it is imported into) the worker's code in the download (BDCODIGO), name,
   CPF, registration number and admission date, as the selection of employees to import lists them. */
CREATE TABLE TDEFFUNCIONARIODOWN (
  BDCODESTAB   INTEGER NOT NULL,
  BDCODIGO     INTEGER NOT NULL,
  BDNOME       VARCHAR(100),
  BDCPF        VARCHAR(14),
  BDMATRICULA  VARCHAR(30),
  BDDATAADM    DATE,
  CONSTRAINT PK_TDEFFUNCIONARIODOWN PRIMARY KEY (BDCODESTAB, BDCODIGO)
);
