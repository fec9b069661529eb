/* Older model of health plans: the age brackets of a health-plan code (BDCODCONVENIO, an operator of
   KRH_BASE_TCONVSAUDE) inside a company's health-plan plan, per competence month from which the
   bracket table applies (BDREF, yyyymm), in the bracket's order. A bracket gives the monthly fee
   (BDVALOR) from the age BDIDADE up to the next bracket's age. */
CREATE TABLE KRH_BASE_TFAIXA_CONV_SAUDE (
  BDCODPLACONVSAU  INTEGER NOT NULL,
  BDCODCONVENIO    INTEGER NOT NULL,
  BDREF            INTEGER NOT NULL,
  BDORDEM          INTEGER NOT NULL,
  BDIDADE          INTEGER,
  BDVALOR          DOUBLE PRECISION,
  CONSTRAINT PK_KRH_BASE_TFAIXA_CONV_SAUDE PRIMARY KEY (BDCODPLACONVSAU, BDCODCONVENIO, BDREF, BDORDEM)
);

SET TERM ^ ;
/* The monthly fee of the older model for a member born on PNASC, of company PEMP and health-plan
   code PCONVENIO, in the competence month PREF (yyyymm): the company's health-plan plan at PREF
   (KRHF_BASE_TEMPVINC, latest row not after it), that plan's bracket table of the code of the
   latest month not after PREF, and in it the bracket of the greatest age not above the member's
   age in whole years on the month's last day. Null when the birth date, the plan or a bracket is
   missing. */
CREATE OR ALTER FUNCTION KRH_FN_VALOR_FAIXA_CONV_SAUDE (PEMP INTEGER, PCONVENIO INTEGER, PREF INTEGER,
                                                        PNASC DATE)
RETURNS DOUBLE PRECISION
AS
DECLARE PLANO INTEGER;
DECLARE MESFAIXA INTEGER;
DECLARE DIA DATE;
DECLARE IDADE INTEGER;
DECLARE VALOR DOUBLE PRECISION;
BEGIN
  IF (PNASC IS NULL OR PREF IS NULL OR PREF < 100001) THEN RETURN NULL;
  SELECT FIRST 1 E.BDCODPLACONVSAU FROM KRHF_BASE_TEMPVINC E
   WHERE E.BDCODEMP = :PEMP AND E.BDREFEMP <= :PREF ORDER BY E.BDREFEMP DESC INTO :PLANO;
  IF (PLANO IS NULL) THEN RETURN NULL;
  SELECT MAX(F.BDREF) FROM KRH_BASE_TFAIXA_CONV_SAUDE F
   WHERE F.BDCODPLACONVSAU = :PLANO AND F.BDCODCONVENIO = :PCONVENIO AND F.BDREF <= :PREF INTO :MESFAIXA;
  IF (MESFAIXA IS NULL) THEN RETURN NULL;
  DIA = DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST(LEFT(PREF, 4) || '-' || SUBSTRING(PREF FROM 5 FOR 2) || '-01' AS DATE)));
  IDADE = EXTRACT(YEAR FROM DIA) - EXTRACT(YEAR FROM PNASC)
        - IIF(EXTRACT(MONTH FROM DIA) * 100 + EXTRACT(DAY FROM DIA) < EXTRACT(MONTH FROM PNASC) * 100 + EXTRACT(DAY FROM PNASC), 1, 0);
  SELECT FIRST 1 F.BDVALOR FROM KRH_BASE_TFAIXA_CONV_SAUDE F
   WHERE F.BDCODPLACONVSAU = :PLANO AND F.BDCODCONVENIO = :PCONVENIO AND F.BDREF = :MESFAIXA
     AND COALESCE(F.BDIDADE, 0) <= :IDADE
   ORDER BY COALESCE(F.BDIDADE, 0) DESC, F.BDORDEM DESC INTO :VALOR;
  RETURN VALOR;
END^
SET TERM ; ^

/* The brackets of the month before the session's competence month M (USER_SESSION W_ANOMES,
   yyyymm): per plan and health-plan code, the bracket table of the latest month not after M - 1,
   from which a new month's table is copied. Without a competence set, none. */
CREATE VIEW VW_KRH_BASE_FAIXAS_MES_ANT AS
SELECT F.BDCODPLACONVSAU, F.BDCODCONVENIO, F.BDREF, F.BDORDEM, F.BDIDADE, F.BDVALOR
FROM KRH_BASE_TFAIXA_CONV_SAUDE F
CROSS JOIN (SELECT CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER) M
            FROM RDB$DATABASE) R
WHERE F.BDREF = (SELECT MAX(Z.BDREF) FROM KRH_BASE_TFAIXA_CONV_SAUDE Z
                 WHERE Z.BDCODPLACONVSAU = F.BDCODPLACONVSAU AND Z.BDCODCONVENIO = F.BDCODCONVENIO
                   AND Z.BDREF <= IIF(MOD(R.M, 100) = 1, R.M - 89, R.M - 1));
