/* The receipt codes of a labour claim's social-security contributions: BDCODRECEITA the code the
   payment guides group by, BDCODRECEITAESOC the code the claim's eSocial event carries for it,
   BDDESCRECEITA its description. */
CREATE TABLE TRT_CODIGORECEITA (
  BDCODRECEITA      INTEGER NOT NULL,
  BDCODRECEITAESOC  INTEGER NOT NULL,
  BDDESCRECEITA     VARCHAR(200),
  CONSTRAINT PK_TRT_CODIGORECEITA PRIMARY KEY (BDCODRECEITA)
);
