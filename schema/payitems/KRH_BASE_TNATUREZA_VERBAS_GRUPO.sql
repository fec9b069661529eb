/* The pay items attached to a nature: a pay item belongs to at most one nature, which the unique
   key on BDCODVER keeps whatever the caller asked before inserting. */
CREATE TABLE KRH_BASE_TNATUREZA_VERBAS_GRUPO (
  BDCODIGO  INTEGER NOT NULL,
  BDCODVER  INTEGER NOT NULL,
  CONSTRAINT PK_KRH_BASE_TNATVERBAS_GRUPO PRIMARY KEY (BDCODIGO, BDCODVER),
  CONSTRAINT UK_KRH_BASE_TNATVERBAS_GRUPO UNIQUE (BDCODVER)
);
