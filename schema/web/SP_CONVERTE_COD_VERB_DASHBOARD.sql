SET TERM ^ ;
/* The payroll-cost composition of the dashboard (BDVERBA) of a pay item, from its classification
   PCLAVER and the worker-class group PGRUPOCLA of the employee or autonomous worker; PCODVER is the
   pay item's code (kept for the caller's join, the rules read the classification alone). 0 leaves
   the pay item out of the cost. Rules, by the classification's first level:
   - 0 normal payroll, by its second level: 0.001 salaries by class group (2 employer and
     12 partner: 102 pro-labore; 3 autonomous: 103; 5 intern: 104; any other: 101), 0.002 additions
     and 0.006 overtime 105, 0.003 allowances, prizes and bonuses 106, 0.004 obligations 107,
     0.005 weekly rest 108, 0.007 absences 109, 0.008 vouchers 110, 0.009 advances 119,
     0.180 vacations paid in the payroll 116, 0.200 13th-salary advance paid in the payroll 117;
     the vacation statements 0.100 to 0.191 only show what the vacation paid: 0; any other 129;
   - 1 PLR 118; 2 salary advance 119; 3 vacations 120; 4 13th-salary advance 121; 5 13th salary 122;
     6 13th-salary complement 123;
   - 7 termination: 7.010 to 7.033 vacations 125, 7.050 to 7.091 and 7.170 to 7.720 13th salary 126,
     any other 124;
   - 8 situations: 8.001 and 8.005 maternity 127, any other 111 (medical certificates and other
     leaves);
   - 9 automatic items (taxes and bases the calculation adds): 0;
   - a pay item without classification: 0. */
CREATE OR ALTER PROCEDURE SP_CONVERTE_COD_VERB_DASHBOARD (PCODVER INTEGER, PCLAVER VARCHAR(30), PGRUPOCLA INTEGER)
RETURNS (BDVERBA INTEGER)
AS
DECLARE N1 VARCHAR(1);
DECLARE N2 VARCHAR(5);
BEGIN
  BDVERBA = 0;
  N1 = SUBSTRING(COALESCE(TRIM(PCLAVER), '') FROM 1 FOR 1);
  N2 = SUBSTRING(COALESCE(TRIM(PCLAVER), '') FROM 1 FOR 5);
  IF (N1 = '0') THEN
  BEGIN
    IF (N2 = '0.001') THEN
      BDVERBA = CASE WHEN PGRUPOCLA IN (2, 12) THEN 102 WHEN PGRUPOCLA = 3 THEN 103
                     WHEN PGRUPOCLA = 5 THEN 104 ELSE 101 END;
    ELSE IF (N2 IN ('0.002', '0.006')) THEN BDVERBA = 105;
    ELSE IF (N2 = '0.003') THEN BDVERBA = 106;
    ELSE IF (N2 = '0.004') THEN BDVERBA = 107;
    ELSE IF (N2 = '0.005') THEN BDVERBA = 108;
    ELSE IF (N2 = '0.007') THEN BDVERBA = 109;
    ELSE IF (N2 = '0.008') THEN BDVERBA = 110;
    ELSE IF (N2 = '0.009') THEN BDVERBA = 119;
    ELSE IF (N2 = '0.180') THEN BDVERBA = 116;
    ELSE IF (N2 = '0.200') THEN BDVERBA = 117;
    ELSE IF (N2 >= '0.100' AND N2 <= '0.191') THEN BDVERBA = 0;
    ELSE BDVERBA = 129;
  END
  ELSE IF (N1 = '1') THEN BDVERBA = 118;
  ELSE IF (N1 = '2') THEN BDVERBA = 119;
  ELSE IF (N1 = '3') THEN BDVERBA = 120;
  ELSE IF (N1 = '4') THEN BDVERBA = 121;
  ELSE IF (N1 = '5') THEN BDVERBA = 122;
  ELSE IF (N1 = '6') THEN BDVERBA = 123;
  ELSE IF (N1 = '7') THEN
    BDVERBA = CASE WHEN N2 BETWEEN '7.010' AND '7.033' THEN 125
                   WHEN N2 BETWEEN '7.050' AND '7.091' OR N2 BETWEEN '7.170' AND '7.720' THEN 126 ELSE 124 END;
  ELSE IF (N1 = '8') THEN
    BDVERBA = IIF(N2 IN ('8.001', '8.005'), 127, 111);
  SUSPEND;
END^
SET TERM ; ^
