/* Rural-producer data of a payment of a calculation (one row per payment, under its key): the
   rural property BDCODIMOVRUR, the company's account BDCTAEMPRESA, the participant BDCODTER with
   its kind BDTIPOPARTICIPANTE or the CPF typed by hand BDCPFMANUAL, the kinds of movement,
   document, entry and operation; BDTRANSFERENCIA "TRUE" when the payment moves money between two
   accounts, whose account, participant and kinds are the ...TRANS columns. */
CREATE TABLE KRHF_EMP_TPGTO_RURAL (
  BDCODEMP            INTEGER NOT NULL,
  BDCHAVEPGTO         INTEGER NOT NULL,
  BDCODPGTO           INTEGER NOT NULL,
  BDCODIMOVRUR        INTEGER,
  BDCTAEMPRESA        INTEGER,
  BDCODTER            INTEGER,
  BDTIPOPARTICIPANTE  INTEGER,
  BDCPFMANUAL         VARCHAR(14),
  BDTIPMOV            INTEGER,
  BDTIPDOC            INTEGER,
  BDTIPLAN            INTEGER,
  BDTIPOPE            INTEGER,
  BDTRANSFERENCIA     DM_BOOL,
  BDCTAEMPRESATRANS   INTEGER,
  BDCODTERTRANS       INTEGER,
  BDTRANSTIPMOV       INTEGER,
  BDTRANSTIPOPE       INTEGER,
  CONSTRAINT PK_KRHF_EMP_TPGTO_RURAL PRIMARY KEY (BDCODEMP, BDCHAVEPGTO, BDCODPGTO)
);
