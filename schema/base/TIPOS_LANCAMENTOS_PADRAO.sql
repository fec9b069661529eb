/* Standard entry types that entries of the entry sheet and of other registers carry (BDCODTIPO),
   with their descriptions. */
CREATE TABLE TIPOS_LANCAMENTOS_PADRAO (
  BDCODTIPO    INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(100),
  CONSTRAINT PK_TIPOS_LANCAMENTOS_PADRAO PRIMARY KEY (BDCODTIPO)
);
