/* The suite's taxes and guides: code, description and classification (BDCLASSIMP, the dotted code
   of the tax classification, "01.01.01.02.0005" being the FGTS termination guide). */
CREATE TABLE TIMPOSTO (
  BDCODIMP    INTEGER NOT NULL,
  BDDESCIMP   VARCHAR(100),
  BDCLASSIMP  VARCHAR(20),
  CONSTRAINT PK_TIMPOSTO PRIMARY KEY (BDCODIMP)
);
