/* Record card of other pay items: the pay items or classification titles (BDCLAVER, compared by
   prefix) assigned to it. */
CREATE TABLE KRH_BASE_TCONF_FICHA_OUT (
  BDCODCFICHA  INTEGER NOT NULL,
  BDCODVER     INTEGER NOT NULL,
  BDCLAVER     VARCHAR(13),
  CONSTRAINT PK_KRH_BASE_TCONF_FICHA_OUT PRIMARY KEY (BDCODCFICHA, BDCODVER)
);
