/* Toxicological exams of drivers, numbered within the employee: the laboratory's exam code and
   CNPJ, the date, the physician and council registration, the occasion (BDTIPOEXAME: 0 admission,
   1 termination, 2 transfer in, 3 transfer out, 4 periodic), the kind of entry
   (TIPOS_LANCAMENTOS_PADRAO), pending and refused flags, the receipt and the web product's
   identifiers of the exam and of the employee. */
CREATE TABLE KRH_EMP_TCOL_EXAME_TOX (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDCODIGO         INTEGER NOT NULL,
  BDCODEXAME       VARCHAR(20),
  BDDTEXAME        DATE,
  BDCNPJ           VARCHAR(20),
  BDCODMED         INTEGER,
  BDCRM            VARCHAR(20),
  BDCODUF          INTEGER,
  BDTIPOEXAME      INTEGER,
  BDCODTIPO        INTEGER,
  BDPENDENTEEXAME  DM_BOOL,
  BDRECUSAEXAME    DM_BOOL,
  BDRECIBO         VARCHAR(60),
  BDIDKALVO        INTEGER,
  BDIDKALVOCOL     INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_EXAME_TOX PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODIGO)
);
