/* Notes and coins of the suite's currency plans, read by the cash-payment breakdown: the plan
   (BDCODIND), the kind of cash (BDTIPONOTAS, a note or a coin), the note or coin (BDCODNOTA), its face
   value and its description. */
CREATE TABLE TNOTAS (
  BDCODIND     INTEGER NOT NULL,
  BDTIPONOTAS  INTEGER NOT NULL,
  BDCODNOTA    INTEGER NOT NULL,
  BDVALORNOTA  DM_MONEY,
  BDDESCNOTA   VARCHAR(60),
  CONSTRAINT PK_TNOTAS PRIMARY KEY (BDCODIND, BDTIPONOTAS, BDCODNOTA)
);
