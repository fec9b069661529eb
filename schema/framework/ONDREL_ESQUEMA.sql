/* Marks a complete Ondrel schema. The loader writes its one row ('Ondrel' and the hash of the
   schema files it loaded) after every other statement went in, so a database without the row
   is half-built or belongs to another system. */
CREATE TABLE ONDREL_ESQUEMA (
  BDNOME VARCHAR(20) NOT NULL,
  BDVERSAO VARCHAR(40) NOT NULL,
  CONSTRAINT PK_ONDREL_ESQUEMA PRIMARY KEY (BDNOME)
);
