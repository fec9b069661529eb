/* The suite's systems, whose taxes share the common tax-payment register (TIMPOSTO.BDCODSIS);
   system 2 is the payroll. */
CREATE TABLE TSISTEMA (
  BDCODSIS   INTEGER NOT NULL,
  BDDESCSIS  VARCHAR(60),
  CONSTRAINT PK_TSISTEMA PRIMARY KEY (BDCODSIS)
);
INSERT INTO TSISTEMA (BDCODSIS, BDDESCSIS) VALUES (2, 'Folha de Pagamento');
