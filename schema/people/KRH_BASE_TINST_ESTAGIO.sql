/* Educational institutions, shared by every company: address, CNPJ with its punctuation, and
   whether the institution is a non-profit educational entity or a sports entity ("TRUE"/"FALSE"),
   the two kinds that may qualify apprentices. BDIDKALVO: key of the record in the web product. */
CREATE TABLE KRH_BASE_TINST_ESTAGIO (
  BDCODINSTEST         INTEGER NOT NULL,
  BDCODCID             INTEGER,
  BDCNPJINSTEST        VARCHAR(18),
  BDNOMEINSTEST        VARCHAR(100),
  BDLOGRINSTEST        VARCHAR(20),
  BDENDINSTEST         VARCHAR(100),
  BDNUMINSTEST         VARCHAR(10),
  BDBAIINSTEST         VARCHAR(60),
  BDCEPINSTEST         VARCHAR(10),
  BDIDKALVO            INTEGER,
  BDSEMFINSLUCRATIVOS  DM_BOOL,
  BDPRATICADESPORTIVA  DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TINST_ESTAGIO PRIMARY KEY (BDCODINSTEST)
);
