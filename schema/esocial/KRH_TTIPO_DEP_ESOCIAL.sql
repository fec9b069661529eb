/* eSocial dependent types; the key is the kinship code the dependents store. BDCODESOCIAL is the
   type's code in the eSocial table of dependent types ("01" spouse, "03" child, "99" other ...),
   the text the events and exports carry. */
CREATE TABLE KRH_TTIPO_DEP_ESOCIAL (
  BDCODTIPODEP   INTEGER NOT NULL,
  BDDESCTIPODEP  VARCHAR(200),
  BDCODESOCIAL   VARCHAR(2),
  CONSTRAINT PK_KRH_TTIPO_DEP_ESOCIAL PRIMARY KEY (BDCODTIPODEP)
);
