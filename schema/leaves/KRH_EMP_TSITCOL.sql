/* Employee situations (leaves): one row per company, employee and start reported to the
   government files. A null end means the employee is still away. Flags hold "TRUE"/"FALSE".
   BDAFASTDECORRENTE "TRUE": the leave follows from an earlier one of the same employee, the one
   that starts at BDDATAINISEFIPDEC (its reason and certificate form the leave's history on the web
   product). BDIDKALVO: key of the leave in the web HR product. */
CREATE TABLE KRH_EMP_TSITCOL (
  BDCODEMP              INTEGER NOT NULL,
  BDCODCOL              INTEGER NOT NULL,
  BDDATAINISEFIP        DATE NOT NULL,
  BDCODSIT              INTEGER,
  BDDATAINISIT          DATE,
  BDDATAFIMSIT          DATE,
  BDDIASSIT             INTEGER,
  BDDIASATESTADO        INTEGER,
  BDNBENEFICIOSIT       VARCHAR(30),
  BDDATAPERICIASIT      DATE,
  BDDATAPARTOSIT        DATE,
  BDCODDOE              INTEGER,
  BDTIPOACID            INTEGER,
  BDCODMED              INTEGER,
  BDCODSINTRAB          INTEGER,
  BDOBSERVACAO          VARCHAR(1000),
  BDDATAESTAB           DATE,
  BDINFONUSREMUN        INTEGER,
  BDCODEVTINICIO        INTEGER,
  BDCODEVTFIM           INTEGER,
  BDCOVID19             DM_BOOL,
  BDDIASACORDOINI       INTEGER,
  BDBENEFDEFERIDO       DM_BOOL,
  BDCODSITAUX           INTEGER,
  BDDATAINIATESTADOAUX  DATE,
  BDDIASATESTADOAUX     INTEGER,
  BDDATAFIMATESTADOAUX  DATE,
  BDDATAINIAFASTAUX     DATE,
  BDDIASAFASTAUX        INTEGER,
  BDDATAFIMAFASTAUX     DATE,
  BDDIASDOCUMENTO       INTEGER,
  BDAFASTDECORRENTE     DM_BOOL,
  BDDATAINISEFIPDEC     DATE,
  BDIDKALVO             INTEGER,
  CONSTRAINT PK_KRH_EMP_TSITCOL PRIMARY KEY (BDCODEMP, BDCODCOL, BDDATAINISEFIP)
);
