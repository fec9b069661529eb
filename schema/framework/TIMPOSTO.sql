/* The suite's taxes and guides: code, description and classification (BDCLASSIMP, the dotted code
   of the tax classification, "01.01.01.02.0005" being the FGTS termination guide), and the kind
   of collection document the tax is paid with (BDDOCARRECADACAO; 13 the employer union
   contribution guide); the system the tax belongs to (BDCODSIS, TSISTEMA) and the account of
   the accounting module its guides are posted to (BDCTAKCON, none when 0 or less); the day of the
   month after the reference its guides fall due (BDDIAVENC) and its period of assessment
   (BDPERAPURACAO: 0 monthly, 1 quarterly, 2 yearly). */
CREATE TABLE TIMPOSTO (
  BDCODIMP    INTEGER NOT NULL,
  BDDESCIMP   VARCHAR(100),
  BDCLASSIMP  VARCHAR(20),
  BDDOCARRECADACAO INTEGER,
  BDCODSIS    INTEGER,
  BDCTAKCON   INTEGER,
  BDDIAVENC   INTEGER,
  BDPERAPURACAO INTEGER,
  CONSTRAINT PK_TIMPOSTO PRIMARY KEY (BDCODIMP)
);

/* The kind of the tax (6: PIS on payroll among the federal taxes of the payroll system). */
ALTER TABLE TIMPOSTO ADD BDCODTIPIMP INTEGER;
