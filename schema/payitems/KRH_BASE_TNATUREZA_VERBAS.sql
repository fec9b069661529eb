/* Pay-item natures: a named class of pay items with its three legal mappings, the group of the
   termination form (BDCODTRCT, KRH_BASE_MTE_TCONFRESC), the eSocial rubric nature (BDCODESOCIAL,
   KRH_BASE_TRUBRICAESOCIAL) and the rubric of the government's termination system (BDCODHNET,
   KRH_BASE_TRUBRICAS). */
CREATE TABLE KRH_BASE_TNATUREZA_VERBAS (
  BDCODIGO      INTEGER NOT NULL,
  BDDESCNAT     VARCHAR(100),
  BDCODTRCT     INTEGER,
  BDCODESOCIAL  INTEGER,
  BDCODHNET     INTEGER,
  CONSTRAINT PK_KRH_BASE_TNATUREZA_VERBAS PRIMARY KEY (BDCODIGO)
);
