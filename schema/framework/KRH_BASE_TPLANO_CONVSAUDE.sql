/* Plans of health-plan operators (BDCODPLACONVSAU): the grouping a company's operators, agreements
   and price bands belong to, named by BDDESCRICAO. */
CREATE TABLE KRH_BASE_TPLANO_CONVSAUDE (
  BDCODPLACONVSAU  INTEGER NOT NULL,
  BDDESCRICAO      VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TPLANO_CONVSAUDE PRIMARY KEY (BDCODPLACONVSAU)
);
