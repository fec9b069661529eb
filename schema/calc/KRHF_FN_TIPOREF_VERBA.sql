SET TERM ^ ;
/* The reference type (BDTIPOREFVER) of pay item PCODVER in force at month PREF (yyyymm): its latest
   row of KRH_BASE_TVERBAS_REF up to that month, or its earliest row for a month before all of them
   (the rule by which a split month's percentage references are read where its rows were stored
   without their pay item's reference type). */
CREATE OR ALTER FUNCTION KRHF_FN_TIPOREF_VERBA (PCODVER INTEGER, PREF INTEGER)
RETURNS INTEGER
AS
BEGIN
  RETURN (SELECT FIRST 1 R.BDTIPOREFVER FROM KRH_BASE_TVERBAS_REF R WHERE R.BDCODVER = :PCODVER
          ORDER BY IIF(R.BDREFVER <= :PREF, 0, 1), IIF(R.BDREFVER <= :PREF, -R.BDREFVER, R.BDREFVER));
END^
SET TERM ; ^
