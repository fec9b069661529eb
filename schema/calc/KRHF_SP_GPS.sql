/* The rows of the month's social-security guide (GPS) of one company, read from the stored results
   and summed per worker; the guide's rates and amounts are worked out by the GPS calculation
   (TCalculoGPSQEV.ExecutaCalcGps).

   PREF selects the results by competence month (yyyymm). With PREF 0 they are selected by the
   month of their payment instead, PREFPAGTO (yyyymm): the complementary payrolls paid in a month,
   whatever competence they complete.
   The worker filter is the calculation's condition text, read by KRHF_FN_FILTRO_COLAB (blank,
   "BDCODCOL = n", "BDCODCOL in (n, ...)" or the multi-selection TEMP_FILTRO_COLCON_REL); it is
   never run as SQL. */

SET TERM ^ ;
/* Per employee and payroll kind (BDTIPO: 0 the normal payroll, with the intermittent-work payroll
   and those split by service taker added in; 1 the complementary payroll, with those split by
   service taker added in (the complementary payrolls of intermittent work keep no INSS); 2 the
   13th salary; 3 the complement of the 13th salary), the INSS bases by part (BDBASE the month's
   pay, BDBASEFER the vacation paid inside the payroll, BDBASE13 the 13th salary paid inside it or
   by its own payroll), the INSS withheld on each (BDINSS, BDINSSFER, BDINSS13), the family
   allowance and the maternity pay the company bears (normal payroll only), and the RAT and
   special-retirement base (normal payroll only).
   BDCONTRCOL 0 is an employee, 1 a contributor paid as pro-labore; BDPERCRATCOL is the employee's
   special-retirement surcharge rate (percent) in force at the month.
   The social-security values of the formulas (KRHF_SP_TOTAIS_PREV) are the sums of these rows:
   which payroll counts in which kind is decided here alone. */
CREATE OR ALTER PROCEDURE KRHF_SP_GPS_COLAB (PEMP INTEGER, PREF INTEGER, PREFPAGTO INTEGER, PFILTRO VARCHAR(8000))
RETURNS (BDCODCOL INTEGER, BDTIPO INTEGER, BDCONTRCOL INTEGER, BDPERCRATCOL DOUBLE PRECISION,
         BDBASE DOUBLE PRECISION, BDBASEFER DOUBLE PRECISION, BDBASE13 DOUBLE PRECISION, BDINSS DOUBLE PRECISION,
         BDINSSFER DOUBLE PRECISION, BDINSS13 DOUBLE PRECISION,
         BDSALFAM DOUBLE PRECISION, BDSALMAT DOUBLE PRECISION, BDBASEAPO DOUBLE PRECISION)
AS
DECLARE WLISTA VARCHAR(8000);
DECLARE WREFRAT INTEGER;
BEGIN
  /* The month the rows are chosen by (the competence, or the payment month with PREF 0), read
     inside each payroll's own select; also the month of the surcharge rate. */
  WLISTA = KRHF_FN_FILTRO_COLAB(PFILTRO);
  WREFRAT = IIF(PREF = 0, PREFPAGTO, PREF);
  FOR
    SELECT P.BDCODCOL, P.TIPO, MAX(COALESCE(C.BDCONTRCOL, 0)), MAX(COALESCE(G.BDPERCRATCOL, 0)),
           SUM(P.BASE), SUM(P.BASEFER), SUM(P.BASE13), SUM(P.INSS), SUM(P.INSSFER), SUM(P.INSS13),
           SUM(P.SALFAM), SUM(P.SALMAT), SUM(P.BASEAPO)
    FROM (
      SELECT 0 TIPO, F.BDCODEMP, F.BDCODCOL,
             COALESCE(F.BDBINSSFN, 0) BASE, COALESCE(F.BDBINSSFEFOLFN, 0) BASEFER, COALESCE(F.BDBINSS13FN, 0) BASE13,
             COALESCE(F.BDINSSFN, 0) INSS, COALESCE(F.BDINSSFEFOLFN, 0) INSSFER, COALESCE(F.BDINSS13FN, 0) INSS13,
             COALESCE(F.BDSALFAMFN, 0) SALFAM, COALESCE(F.BDSALMATEMPFN, 0) SALMAT, COALESCE(F.BDBRATAPOFN, 0) BASEAPO
      FROM VW_FOLHA_NORMAL_MES F
      WHERE F.BDCODEMP = :PEMP
        AND IIF(:PREF <> 0, F.BDREFFN,
                EXTRACT(YEAR FROM F.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM F.BDDATAPGTOFN)) = :WREFRAT
      UNION ALL
      SELECT 0, I.BDCODEMP, I.BDCODCOL,
             COALESCE(I.BDBINSSFN, 0), COALESCE(I.BDBINSSFEFOLFN, 0), COALESCE(I.BDBINSS13FN, 0),
             COALESCE(I.BDINSSFN, 0), COALESCE(I.BDINSSFEFOLFN, 0), COALESCE(I.BDINSS13FN, 0), 0, 0, 0
      FROM VW_FOLHA_INT_MES I
      WHERE I.BDCODEMP = :PEMP
        AND IIF(:PREF <> 0, I.BDREFFN,
                EXTRACT(YEAR FROM I.BDDATAPGTOFN) * 100 + EXTRACT(MONTH FROM I.BDDATAPGTOFN)) = :WREFRAT
      UNION ALL
      SELECT 1, FC.BDCODEMP, FC.BDCODCOL,
             COALESCE(FC.BDBINSSFC, 0), 0, COALESCE(FC.BDBINSS13FC, 0),
             COALESCE(FC.BDINSSFC, 0), 0, COALESCE(FC.BDINSS13FC, 0), 0, 0, 0
      FROM VW_FOLHA_COMP_MES FC
      WHERE FC.BDCODEMP = :PEMP
        AND IIF(:PREF <> 0, FC.BDREFFN,
                EXTRACT(YEAR FROM FC.BDDATAPAGFC) * 100 + EXTRACT(MONTH FROM FC.BDDATAPAGFC)) = :WREFRAT
      UNION ALL
      SELECT 2, D.BDCODEMP, D.BDCODCOL,
             0, 0, COALESCE(D.BDBASEINSS13, 0), 0, 0, COALESCE(D.BDVALORINSS13, 0), 0, 0, 0
      FROM KRHF_EMP_T13SAL D
      WHERE D.BDCODEMP = :PEMP
        AND IIF(:PREF <> 0, D.BDREF13,
                EXTRACT(YEAR FROM D.BDDATAPGTO13) * 100 + EXTRACT(MONTH FROM D.BDDATAPGTO13)) = :WREFRAT
      UNION ALL
      SELECT 3, DC.BDCODEMP, DC.BDCODCOL,
             0, 0, COALESCE(DC.BDBASEINSSC13, 0), 0, 0, COALESCE(DC.BDVALORINSSC13, 0), 0, 0, 0
      FROM KRHF_EMP_TC13SAL DC
      WHERE DC.BDCODEMP = :PEMP
        AND IIF(:PREF <> 0, DC.BDREFC13,
                EXTRACT(YEAR FROM DC.BDDATAPGTOC13) * 100 + EXTRACT(MONTH FROM DC.BDDATAPGTOC13)) = :WREFRAT
    ) P
    LEFT OUTER JOIN KRH_EMP_TCOLCON C ON (C.BDCODEMP = P.BDCODEMP AND C.BDCODCOL = P.BDCODCOL)
    LEFT OUTER JOIN KRHF_EMP_TCOLCON_FGTSGPS G ON (G.BDCODEMP = P.BDCODEMP AND G.BDCODCOL = P.BDCODCOL AND
      G.BDREFCOL = (SELECT MAX(X.BDREFCOL) FROM KRHF_EMP_TCOLCON_FGTSGPS X
                    WHERE X.BDCODEMP = P.BDCODEMP AND X.BDCODCOL = P.BDCODCOL AND X.BDREFCOL <= :WREFRAT))
    WHERE (:WLISTA = '*'
           OR (:WLISTA = 'TEMP_FILTRO_COLCON_REL' AND EXISTS (SELECT 1 FROM TEMP_FILTRO_COLCON_REL R
                                                             WHERE R.BDCODEMP = P.BDCODEMP AND R.BDCODCOL = P.BDCODCOL))
           OR POSITION(',' || P.BDCODCOL || ',' IN :WLISTA) > 0)
    GROUP BY P.BDCODCOL, P.TIPO
    ORDER BY P.BDCODCOL, P.TIPO
    INTO :BDCODCOL, :BDTIPO, :BDCONTRCOL, :BDPERCRATCOL, :BDBASE, :BDBASEFER, :BDBASE13, :BDINSS, :BDINSSFER, :BDINSS13, :BDSALFAM,
         :BDSALMAT, :BDBASEAPO
  DO
    SUSPEND;
END^

/* Per autonomous worker, the services calculated for the company with their INSS competence
   PREF: the INSS base (BDBASE) and the INSS withheld from the worker (BDINSS). The filter is read
   like the employees' one, on BDCODTER; the employee multi-selection does not apply to autonomous
   workers and is refused. */
CREATE OR ALTER PROCEDURE KRHF_SP_GPS_AUT (PEMP INTEGER, PREF INTEGER, PFILTRO VARCHAR(8000))
RETURNS (BDCODTER INTEGER, BDBASE DOUBLE PRECISION, BDINSS DOUBLE PRECISION)
AS
DECLARE WLISTA VARCHAR(8000);
BEGIN
  WLISTA = KRHF_FN_FILTRO_COLAB(REPLACE(UPPER(COALESCE(PFILTRO, '')), 'BDCODTER', 'BDCODCOL'));
  IF (WLISTA = 'TEMP_FILTRO_COLCON_REL') THEN EXCEPTION E_KRH_FILTRO_RECUSADO;
  FOR
    SELECT S.BDCODTER, SUM(COALESCE(S.BDBASEINSS, 0)), SUM(COALESCE(S.BDVALORINSS, 0))
    FROM KRHF_BASE_CALC_TERC S
    WHERE S.BDCODEMP = :PEMP AND S.BDREFINSSSERV = :PREF
      AND (:WLISTA = '*' OR POSITION(',' || S.BDCODTER || ',' IN :WLISTA) > 0)
    GROUP BY S.BDCODTER
    ORDER BY S.BDCODTER
    INTO :BDCODTER, :BDBASE, :BDINSS
  DO
    SUSPEND;
END^
SET TERM ; ^
