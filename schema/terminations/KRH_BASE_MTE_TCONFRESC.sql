/* Groups of the termination form (TRCT) under which pay items are printed; BDCLASSIFICACAO the
   group's classification on the form, shown beside the group where a group is picked. */
CREATE TABLE KRH_BASE_MTE_TCONFRESC (
  BDCHAVECONF  INTEGER NOT NULL,
  BDDESCRICAO  VARCHAR(200),
  BDCLASSIFICACAO  VARCHAR(60),
  CONSTRAINT PK_KRH_BASE_MTE_TCONFRESC PRIMARY KEY (BDCHAVECONF)
);
