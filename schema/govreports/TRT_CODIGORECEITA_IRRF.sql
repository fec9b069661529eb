/* The income-tax receipt codes of labour-claim payments: BDCODRECEITA the code the yearly income
   statements group by (56152 salaried work paid through a claim, 188951 accumulated income, 593656
   a decision of the labour court), BDCODRECEITAESOC the code the claim's eSocial event carries for
   it, BDDESCRECEITA its description. */
CREATE TABLE TRT_CODIGORECEITA_IRRF (
  BDCODRECEITA      INTEGER NOT NULL,
  BDCODRECEITAESOC  INTEGER NOT NULL,
  BDDESCRECEITA     VARCHAR(200),
  CONSTRAINT PK_TRT_CODIGORECEITA_IRRF PRIMARY KEY (BDCODRECEITA)
);
CREATE UNIQUE INDEX UK_TRT_CODIGORECEITA_IRRF_ESOC ON TRT_CODIGORECEITA_IRRF (BDCODRECEITAESOC);
