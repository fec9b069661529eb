/* Foreign birth, naturalisation, residence and taxation abroad, and the retirement date of an
   employee: one row per employee. BDNATURALIZADOCOL is a truth text. BDCONDICAOINGRESSO: the
   condition of entry of a foreign employee (the government's code). */
CREATE TABLE KRH_EMP_TCOL_HIST (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDCONTRCOL            INTEGER,
  BDCODPAIS             INTEGER,
  BDCODPAISNAS          INTEGER,
  BDNATURALIZADOCOL     DM_BOOL,
  BDDATANATURALIZACAO   DATE,
  BDPORTNAT             VARCHAR(30),
  BDLOGRESTRCOL         VARCHAR(100),
  BDNUMESTRCOL          VARCHAR(10),
  BDCOMPLESTRCOL        VARCHAR(60),
  BDBAIESTRCOL          VARCHAR(60),
  BDNOMCIDESTRCOL       VARCHAR(60),
  BDCODPOSTESTRCOL      VARCHAR(20),
  BDTRIBUTACAOEXTERIOR  INTEGER,
  BDPERCIREXT           DOUBLE PRECISION,
  BDNIF                 VARCHAR(30),
  BDDISPNIF             VARCHAR(10),
  BDDISPPAISNIF         VARCHAR(10),
  BDDTAPOSENT           DATE,
  BDCONDICAOINGRESSO    INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_HIST PRIMARY KEY (BDCODEMP, BDCODCOL)
);
