/* The suite's screens known to the task control (BDTELA: the screen's class name, or the report
   generator's name followed by "-" and the repository code), and the legal obligations each
   screen fulfils (KCT_CONFIG_TELAOBRSER): an open task of the obligation is registered when the
   screen produces its document. */
CREATE TABLE KCT_CONFIG_TELA (
  BDCODTELA  INTEGER NOT NULL,
  BDTELA     VARCHAR(200) NOT NULL,
  BDDESCRICAO VARCHAR(200),
  CONSTRAINT PK_KCT_CONFIG_TELA PRIMARY KEY (BDCODTELA)
);

CREATE TABLE KCT_CONFIG_TELAOBRSER (
  BDCODTELA       INTEGER NOT NULL,
  BDCODOBRIGACAO  INTEGER NOT NULL,
  CONSTRAINT PK_KCT_CONFIG_TELAOBRSER PRIMARY KEY (BDCODTELA, BDCODOBRIGACAO)
);
