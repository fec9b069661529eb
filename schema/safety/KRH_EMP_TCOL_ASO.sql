/* Occupational health certificates (ASO) of an employee, one per occupational medical
   examination: the date, the exam type (BDTPASO: 0 not informed, 1 admission, 2 periodic,
   3 return to work, 4 change of function or risk, 5 spot monitoring, 6 dismissal), the result
   (0 not informed, 1 fit, 2 unfit), the issuing physician and the physician responsible for the
   company's medical programme (KRH_BASE_TMEDICOS; 0 when not informed), the validity, the
   receipt of the certificate's eSocial event and whether it was generated, and where the row came
   from (BDORIGEM: 0 typed, 1 eSocial XML file, 2 BR Med integration). */
CREATE TABLE KRH_EMP_TCOL_ASO (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDCODASO           INTEGER NOT NULL,
  BDDTASO            DATE,
  BDTPASO            INTEGER,
  BDRESULTASO        INTEGER,
  BDCODMED           INTEGER,
  BDCODMEDRESPPCMSO  INTEGER,
  BDDATAVALIDADEASO  DATE,
  BDDIASVALIDADEASO  INTEGER,
  BDRECIBO           VARCHAR(60),
  BDGEROUEVT         DM_BOOL,
  BDORIGEM           INTEGER,
  BDIDASOKALVO       INTEGER,
  CONSTRAINT PK_KRH_EMP_TCOL_ASO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODASO)
);

CREATE INDEX IDX_KRH_EMP_TCOL_ASO_DATA ON KRH_EMP_TCOL_ASO (BDDTASO);

/* New certificate codes: one sequence for every employee, so a code is also unique within each. */
CREATE GENERATOR GEN_KRH_EMP_TCOL_ASO;

SET TERM ^ ;
/* The next free certificate code of an employee: the sequence's next value, first raised above
   every code the employee has stored; never the same twice. */
CREATE OR ALTER PROCEDURE KRH_SP_CHAVE_ASO (PCODEMP INTEGER, PCODCOL INTEGER)
RETURNS (BDCODASO INTEGER)
AS
DECLARE WMAX INTEGER;
BEGIN
  BDCODASO = GEN_ID(GEN_KRH_EMP_TCOL_ASO, 1);
  SELECT COALESCE(MAX(BDCODASO), 0) FROM KRH_EMP_TCOL_ASO
   WHERE BDCODEMP = :PCODEMP AND BDCODCOL = :PCODCOL INTO :WMAX;
  IF (BDCODASO <= WMAX) THEN
    BDCODASO = GEN_ID(GEN_KRH_EMP_TCOL_ASO, WMAX - BDCODASO + 1);
  SUSPEND;
END^
SET TERM ; ^

/* The current periodic certificate of each employee: of the certificates of type periodic (2),
   the latest by date, and of one date the highest code. */
CREATE VIEW VW_KRH_EMP_TCOL_ASO_PERI_ATUAL (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO,
  BDRESULTASO, BDCODMED, BDCODMEDRESPPCMSO, BDDATAVALIDADEASO, BDDIASVALIDADEASO, BDRECIBO,
  BDGEROUEVT, BDORIGEM) AS
SELECT A.BDCODEMP, A.BDCODCOL, A.BDCODASO, A.BDDTASO, A.BDTPASO, A.BDRESULTASO, A.BDCODMED,
       A.BDCODMEDRESPPCMSO, A.BDDATAVALIDADEASO, A.BDDIASVALIDADEASO, A.BDRECIBO, A.BDGEROUEVT,
       A.BDORIGEM
FROM KRH_EMP_TCOL_ASO A
WHERE A.BDTPASO = 2
  AND NOT EXISTS (SELECT 1 FROM KRH_EMP_TCOL_ASO B
                   WHERE B.BDCODEMP = A.BDCODEMP AND B.BDCODCOL = A.BDCODCOL AND B.BDTPASO = 2
                     AND (B.BDDTASO > A.BDDTASO
                          OR (B.BDDTASO = A.BDDTASO AND B.BDCODASO > A.BDCODASO)
                          OR (A.BDDTASO IS NULL AND B.BDDTASO IS NOT NULL)));
