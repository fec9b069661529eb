/* Occurrence codes of the FGTS/GFIP files (exposure to harmful agents, multiple bonds) and their
   descriptions, as an employee's FGTS row names them in BDOCORRENCIACOL. */
CREATE TABLE KRH_BASE_TOCORRENCIAFGTS (
  BDCODIGO     INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(200),
  CONSTRAINT PK_KRH_BASE_TOCORRENCIAFGTS PRIMARY KEY (BDCODIGO)
);
