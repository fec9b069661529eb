/* Income-tax information per worker taken from eSocial S-5002 events: the worker's CPF, the
   establishment (BDINSCRICAO, company BDCODEMP, head office BDCODMATRIZ), the competence month
   (BDREF, yyyymm), the kind of value (BDTPVALOR) with its base and value, the worker's category,
   and the employee (BDCODCOL) or autonomous worker (BDCODTER) of this database it stands for. */
CREATE TABLE KRH_ESOCIAL_INFOIRRF_5002 (
  BDCODMATRIZ  INTEGER,
  BDCPF        VARCHAR(14) NOT NULL,
  BDINSCRICAO  VARCHAR(20) NOT NULL,
  BDREF        INTEGER NOT NULL,
  BDSEQ        INTEGER NOT NULL,
  BDTPVALOR    INTEGER NOT NULL,
  BDBASE       DM_MONEY,
  BDVALOR      DM_MONEY,
  BDCATEG      INTEGER,
  BDCODEMP     INTEGER,
  BDCODCOL     INTEGER,
  BDCODTER     INTEGER,
  CONSTRAINT PK_KRH_ESOCIAL_INFOIRRF_5002 PRIMARY KEY (BDCPF, BDINSCRICAO, BDREF, BDSEQ, BDTPVALOR)
);
