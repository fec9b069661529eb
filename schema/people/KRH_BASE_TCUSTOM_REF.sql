/* A service taker's data by competence month BDREFCUSTO (yyyymm), for the taker of cost centre
   BDCODTPCC of chart BDCODCENTRO (KRH_BASE_TCUSTOM); a row holds from BDREFCUSTO until the month
   before the taker's next row. Its state: BDINATIVO "TRUE" from that month on, with the closing
   date BDDATAENC. The site's address (street type, street, number, district, complement,
   postcode and city BDCODCID), its activity BDCODCNAE, its FPAS and other-entity codes
   (BDCODFPASTERC naming the row of KRH_BASE_TFPAS_TERCEIROS), its FAP factor, and the CNPJs of
   the contractor and of the owner of the works, as its eSocial records report them. */
CREATE TABLE KRH_BASE_TCUSTOM_REF (
  BDCODCENTRO    INTEGER NOT NULL,
  BDCODTPCC      INTEGER NOT NULL,
  BDREFCUSTO     INTEGER NOT NULL,
  BDDATAENC      DATE,
  BDINATIVO      DM_BOOL,
  BDLOGRTOM      VARCHAR(20),
  BDENDTOM       VARCHAR(100),
  BDNUMCTOM      VARCHAR(10),
  BDBAITOM       VARCHAR(60),
  BDCOMPLTOM     VARCHAR(60),
  BDCEPTOM       VARCHAR(10),
  BDCODCID       INTEGER,
  BDCODCNAE      VARCHAR(10),
  BDCODFPAS      INTEGER,
  BDCODTERC      INTEGER,
  BDCODFPASTERC  INTEGER,
  BDFAPTOM       DM_MONEY,
  BDCNPJCONT     VARCHAR(20),
  BDCNPJPROP     VARCHAR(20),
  CONSTRAINT PK_KRH_BASE_TCUSTOM_REF PRIMARY KEY (BDCODCENTRO, BDCODTPCC, BDREFCUSTO)
);

/* Each service taker with its data in force at the session's competence month (USER_SESSION
   W_ANOMES; the latest row not after it, or the latest row without a competence set): the
   taker's name, CNPJ, kind BDTIPOTOM (0 an establishment or works of the company, 1 a taker of
   services) and tax-allocation kind BDCODLOT, with the month's state, address, codes and CNPJs. A
   taker without a row by month is not listed. */
CREATE VIEW VW_TOMADORES_REF_ATU AS
SELECT T.BDCODCENTRO, T.BDCODTPCC, T.BDNOMETOM, T.BDCNPJTOM, T.BDTIPOTOM, T.BDCODLOT,
       T.BDCODLOTACAO, R.BDREFCUSTO, R.BDINATIVO, R.BDDATAENC, R.BDLOGRTOM, R.BDENDTOM, R.BDNUMCTOM,
       R.BDBAITOM, R.BDCOMPLTOM, R.BDCEPTOM, R.BDCODCID, R.BDCODCNAE, R.BDCODFPAS, R.BDCODTERC,
       R.BDCODFPASTERC, R.BDFAPTOM, R.BDCNPJCONT, R.BDCNPJPROP
FROM KRH_BASE_TCUSTOM T
JOIN KRH_BASE_TCUSTOM_REF R ON (R.BDCODCENTRO = T.BDCODCENTRO AND R.BDCODTPCC = T.BDCODTPCC)
WHERE R.BDREFCUSTO = (
  SELECT MAX(X.BDREFCUSTO) FROM KRH_BASE_TCUSTOM_REF X
  WHERE X.BDCODCENTRO = R.BDCODCENTRO AND X.BDCODTPCC = R.BDCODTPCC
    AND X.BDREFCUSTO <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));
