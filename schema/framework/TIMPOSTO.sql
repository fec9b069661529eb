/* The suite's taxes and guides: code, description and classification (BDCLASSIMP, the dotted code
   of the tax classification, "01.01.01.02.0005" being the FGTS termination guide), and the kind
   of collection document the tax is paid with (BDDOCARRECADACAO; 13 the employer union
   contribution guide). */
CREATE TABLE TIMPOSTO (
  BDCODIMP    INTEGER NOT NULL,
  BDDESCIMP   VARCHAR(100),
  BDCLASSIMP  VARCHAR(20),
  BDDOCARRECADACAO INTEGER,
  CONSTRAINT PK_TIMPOSTO PRIMARY KEY (BDCODIMP)
);
