/* Service invoices a company received with the social-security retention they bore, kept for the
   guide: per company and invoice entry (BDCODHISTNF), the competence month it belongs to
   (BDREFNF, yyyymm), the invoice value (BDVALORNF), the part of the retention compensated in a
   guide (BDVALCOMPENSADO) and that guide's key (BDCHAVEDARF). */
CREATE TABLE KRHF_EMP_THISTNF (
  BDCODEMP         INTEGER NOT NULL,
  BDCODHISTNF      INTEGER NOT NULL,
  BDREFNF          INTEGER NOT NULL,
  BDVALORNF        DM_MONEY,
  BDVALCOMPENSADO  DM_MONEY,
  BDCHAVEDARF      INTEGER,
  CONSTRAINT PK_KRHF_EMP_THISTNF PRIMARY KEY (BDCODEMP, BDCODHISTNF)
);

CREATE INDEX IX_KRHF_EMP_THISTNF_REF ON KRHF_EMP_THISTNF (BDCODEMP, BDREFNF);

SET TERM ^ ;
/* The value of the service invoices of the company's competence month (yyyymm): the sum of their
   invoice values, 0 without any. */
CREATE OR ALTER PROCEDURE KRHF_SPF_VALNOTAFISCAL (PEMP INTEGER, PREF INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(COALESCE(SUM(N.BDVALORNF), 0) AS NUMERIC(18,2)) FROM KRHF_EMP_THISTNF N
  WHERE N.BDCODEMP = :PEMP AND N.BDREFNF = :PREF
  INTO :BDVALOR;
  SUSPEND;
END^
SET TERM ; ^
