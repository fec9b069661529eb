/* The punches of a stored day by column (0 first; entry and exit alternate). BDTIPOFALTA is the
   punch's absence type, -1 for a cell neither marked nor typed; BDORIGEM 0 none, 1 evaluation,
   2 import, 3 web product, 4 automatic. */
CREATE TABLE KRHP_EMP_PONTO_HORA (
  BDCODPONTO   BIGINT NOT NULL,
  BDCOLUNA     INTEGER NOT NULL,
  BDHORA       VARCHAR(5),
  BDTIPOFALTA  INTEGER,
  BDIDKALVO    INTEGER,
  BDORIGEM     INTEGER,
  CONSTRAINT PK_KRHP_EMP_PONTO_HORA PRIMARY KEY (BDCODPONTO, BDCOLUNA)
);
