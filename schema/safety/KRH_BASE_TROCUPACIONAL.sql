/* Occupational risk factors: the eSocial code of the factor, description, group and
   classification (codes the screens keep as they are). */
CREATE TABLE KRH_BASE_TROCUPACIONAL (
  BDCODROCUP       INTEGER NOT NULL,
  BDCODROCUPES     VARCHAR(20),
  BDDESCROCUP      VARCHAR(200),
  BDGRUPO          VARCHAR(20),
  BDCLASSIFICACAO  VARCHAR(20),
  CONSTRAINT PK_KRH_BASE_TROCUPACIONAL PRIMARY KEY (BDCODROCUP)
);
