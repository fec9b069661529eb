/* Normal-hours record card ("Ficha de horas normais"): the pay items or classification titles
   (BDCLAVER, compared by prefix) assigned to it. */
CREATE TABLE KRH_BASE_TCONF_FICHA_HN (
  BDCODCFICHA  INTEGER NOT NULL,
  BDCODVER     INTEGER NOT NULL,
  BDCLAVER     VARCHAR(13),
  CONSTRAINT PK_KRH_BASE_TCONF_FICHA_HN PRIMARY KEY (BDCODCFICHA, BDCODVER)
);

/* The catalogue's pay items that fall under a classification assigned to this card (a title
   brings in every pay item below it), each once. */
CREATE VIEW VW_KRH_BASE_TVERBAS_FICHA_HN (BDCODVER, BDCLAVER) AS
SELECT W.BDCODVER, W.BDCLAVER
FROM KRH_BASE_TVERBAS W
WHERE STRLEN(W.BDCLAVER) > 9
  AND EXISTS (SELECT 1 FROM KRH_BASE_TCONF_FICHA_HN F WHERE W.BDCLAVER STARTING WITH F.BDCLAVER);
