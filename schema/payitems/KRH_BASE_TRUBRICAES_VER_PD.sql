/* The eSocial rubric nature (BDCHAVE) each template pay item is declared under; the restore copies
   it to KRH_BASE_TRUBRICAESOCIAL_VER for the catalogue pay item of the same code. */
CREATE TABLE KRH_BASE_TRUBRICAES_VER_PD (
  BDCODVER  INTEGER NOT NULL,
  BDCHAVE   INTEGER,
  CONSTRAINT PK_KRH_BASE_TRUBRICAES_VER_PD PRIMARY KEY (BDCODVER)
);
