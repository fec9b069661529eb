/* The values of a company's default configuration of an integration screen: the value (BDVALOR)
   of each configured field (BDCOMPONENTE, the control's name) of screen BDTELA for company
   BDCODEMP. Written and removed together with the company's row of TEXPORTACAO_ITEMSTELA_CONFIG. */
CREATE TABLE TEMPRESA_ITENSEXP_CONFIG (
  BDCODEMP      INTEGER NOT NULL,
  BDTELA        VARCHAR(100) NOT NULL,
  BDCOMPONENTE  VARCHAR(63) NOT NULL,
  BDVALOR       VARCHAR(1000),
  CONSTRAINT PK_TEMPRESA_ITENSEXP_CONFIG PRIMARY KEY (BDCODEMP, BDTELA, BDCOMPONENTE)
);
