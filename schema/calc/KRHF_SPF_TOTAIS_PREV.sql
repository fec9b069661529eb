/* The month's social-security totals that pay-item formulas read (family allowance, maternity
   pay, INSS withheld and the employer's parts), summed from the stored payroll results of one
   company, competence month (yyyymm) and payroll kind: 0 the normal payroll (with the payrolls
   split by service taker), 1 the complementary payroll (likewise), 2 the 13th salary, 3 the
   complement of the 13th salary.
   The employee filter is the calculation's own condition text on the employee code, as the
   parser hands it: blank (every employee), "BDCODCOL = n" or "BDCODCOL in (n, m, ...)" (the
   column may be qualified by one word, e.g. FOLHA.BDCODCOL), or a condition over the employee
   multi-selection table TEMP_FILTRO_COLCON_REL (the employees picked in this connection). It is
   read here as a list of codes and never run as SQL; any other text is refused. */

SET TERM ^ ;
/* The employee filter as the procedures compare it: '*' for every employee,
   'TEMP_FILTRO_COLCON_REL' for the multi-selection, otherwise the codes between commas
   (",3,5,"). The text is read token by token (words, whole numbers, quoted names of letters,
   digits, "_" and blanks, and the signs = ( ) , .) and must be, as a whole and optionally in one
   pair of brackets, one of:
     blank
     TEMP_FILTRO_COLCON_REL
     [Q.]BDCODCOL = n
     [Q.]BDCODCOL in (n, m, ...)
     [Q.]BDCODCOL in (select [A.][Q.]BDCODCOL from TEMP_FILTRO_COLCON_REL [A] [where [A.]BDCOMP = 'NAME'])
   where Q and A are plain words glued to their dot (the inner column may carry the caller's
   alias and the qualifier the parser adds). Raises E_KRH_FILTRO_RECUSADO for any other text. */
CREATE OR ALTER FUNCTION KRHF_FN_FILTRO_COLAB (PFILTRO VARCHAR(8000))
RETURNS VARCHAR(8000)
AS
DECLARE S VARCHAR(8000);
DECLARE N INTEGER;
DECLARE I INTEGER;
DECLARE J INTEGER;
DECLARE C VARCHAR(1);
DECLARE T VARCHAR(8000);
DECLARE K CHAR(1);
DECLARE E INTEGER = 0;
DECLARE Q INTEGER = 0;
DECLARE PAR INTEGER = 0;
DECLARE L VARCHAR(8000) = ',';
DECLARE B SMALLINT = 0;
DECLARE D SMALLINT = 0;
BEGIN
  S = UPPER(COALESCE(PFILTRO, ''));
  N = CHAR_LENGTH(S);
  I = 1;
  WHILE (I <= N) DO
  BEGIN
    C = SUBSTRING(S FROM I FOR 1);
    IF (C = ' ' OR C = ASCII_CHAR(9) OR C = ASCII_CHAR(10) OR C = ASCII_CHAR(13)) THEN
    BEGIN
      B = 1;
      I = I + 1;
    END
    ELSE
    BEGIN
      /* The next token: K its kind (W word, N number, L quoted name, P sign), T its text. */
      J = I;
      IF ((C >= 'A' AND C <= 'Z') OR C = '_') THEN
      BEGIN
        K = 'W';
        I = I + 1;
        WHILE (I <= N AND ((SUBSTRING(S FROM I FOR 1) >= 'A' AND SUBSTRING(S FROM I FOR 1) <= 'Z') OR
                           (SUBSTRING(S FROM I FOR 1) >= '0' AND SUBSTRING(S FROM I FOR 1) <= '9') OR
                           SUBSTRING(S FROM I FOR 1) = '_')) DO
          I = I + 1;
      END
      ELSE IF (C >= '0' AND C <= '9') THEN
      BEGIN
        K = 'N';
        WHILE (I <= N AND SUBSTRING(S FROM I FOR 1) >= '0' AND SUBSTRING(S FROM I FOR 1) <= '9') DO
          I = I + 1;
      END
      ELSE IF (C = '''') THEN
      BEGIN
        K = 'L';
        I = I + 1;
        WHILE (I <= N AND SUBSTRING(S FROM I FOR 1) <> '''') DO
        BEGIN
          C = SUBSTRING(S FROM I FOR 1);
          IF (NOT ((C >= 'A' AND C <= 'Z') OR (C >= '0' AND C <= '9') OR C = '_' OR C = ' ')) THEN
            EXCEPTION E_KRH_FILTRO_RECUSADO;
          I = I + 1;
        END
        IF (I > N) THEN EXCEPTION E_KRH_FILTRO_RECUSADO;
        I = I + 1;
      END
      ELSE IF (C = '=' OR C = '(' OR C = ')' OR C = ',' OR C = '.') THEN
      BEGIN
        K = 'P';
        I = I + 1;
      END
      ELSE
        EXCEPTION E_KRH_FILTRO_RECUSADO;
      T = SUBSTRING(S FROM J FOR I - J);
      IF (K = 'N' AND CHAR_LENGTH(T) > 18) THEN EXCEPTION E_KRH_FILTRO_RECUSADO;
      /* A qualifier's dot stands between its two words, with no blank on either side. */
      IF ((T = '.' AND B = 1) OR (D = 1 AND B = 1)) THEN EXCEPTION E_KRH_FILTRO_RECUSADO;
      D = IIF(T = '.', 1, 0);
      B = 0;

      /* Where the token may stand: E the position in the shape (90 the bare word, 98 the
         sub-select and 99 the codes are complete), PAR 1 inside brackets around the whole text,
         2 after them. */
      IF (E = 0 AND PAR = 0 AND T = '(') THEN PAR = 1;
      ELSE IF (E = 0 AND T = 'TEMP_FILTRO_COLCON_REL') THEN E = 90;
      ELSE IF (E = 0 AND T = 'BDCODCOL') THEN E = 3;
      ELSE IF (E = 0 AND K = 'W') THEN E = 1;
      ELSE IF (E = 1 AND T = '.') THEN E = 2;
      ELSE IF (E = 2 AND T = 'BDCODCOL') THEN E = 3;
      ELSE IF (E = 3 AND T = '=') THEN E = 4;
      ELSE IF (E = 3 AND T = 'IN') THEN E = 6;
      ELSE IF (E = 4 AND K = 'N') THEN
      BEGIN
        L = L || CAST(CAST(T AS BIGINT) AS VARCHAR(20)) || ',';
        E = 99;
      END
      ELSE IF (E = 6 AND T = '(') THEN E = 7;
      ELSE IF ((E = 7 OR E = 9) AND K = 'N') THEN
      BEGIN
        L = L || CAST(CAST(T AS BIGINT) AS VARCHAR(20)) || ',';
        E = 8;
      END
      ELSE IF (E = 8 AND T = ',') THEN E = 9;
      ELSE IF (E = 8 AND T = ')') THEN E = 99;
      ELSE IF (E = 7 AND T = 'SELECT') THEN E = 20;
      ELSE IF ((E = 20 OR E = 22) AND T = 'BDCODCOL') THEN E = 23;
      ELSE IF ((E = 20 OR E = 22) AND K = 'W' AND Q < 2) THEN
      BEGIN
        Q = Q + 1;
        E = 21;
      END
      ELSE IF (E = 21 AND T = '.') THEN E = 22;
      ELSE IF (E = 23 AND T = 'FROM') THEN E = 24;
      ELSE IF (E = 24 AND T = 'TEMP_FILTRO_COLCON_REL') THEN E = 25;
      ELSE IF ((E = 25 OR E = 26) AND T = 'WHERE') THEN E = 27;
      ELSE IF ((E = 25 OR E = 26) AND T = ')') THEN E = 98;
      ELSE IF (E = 25 AND K = 'W') THEN E = 26;
      ELSE IF ((E = 27 OR E = 29) AND T = 'BDCOMP') THEN E = 30;
      ELSE IF (E = 27 AND K = 'W') THEN E = 28;
      ELSE IF (E = 28 AND T = '.') THEN E = 29;
      ELSE IF (E = 30 AND T = '=') THEN E = 31;
      ELSE IF (E = 31 AND K = 'L') THEN E = 32;
      ELSE IF (E = 32 AND T = ')') THEN E = 98;
      ELSE IF (E >= 90 AND PAR = 1 AND T = ')') THEN PAR = 2;
      ELSE
        EXCEPTION E_KRH_FILTRO_RECUSADO;
    END
  END
  IF (PAR = 1) THEN EXCEPTION E_KRH_FILTRO_RECUSADO;
  IF (E = 0 AND PAR = 0) THEN RETURN '*';
  IF (E = 90 OR E = 98) THEN RETURN 'TEMP_FILTRO_COLCON_REL';
  IF (E = 99) THEN RETURN L;
  EXCEPTION E_KRH_FILTRO_RECUSADO;
END^

/* Per group of workers, the totals of the payroll results of the company, competence and kind
   whose employees the filter takes: the sums of the guide's own rows per employee
   (KRHF_SP_GPS_COLAB, by competence), so that these values and the GPS count the same payrolls
   (the intermittent-work payrolls included in the normal one). Employees (BDCONTRCOL other than 1)
   and contributors paid as pro-labore (BDCONTRCOL 1) are summed apart:
   - BDSALFAM, BDSALMAT: family allowance and the maternity pay the company bears (normal payroll
     only: the other kinds pay neither);
   - BDINSSCOL, BDINSSPRO: INSS withheld (pay, 13th salary and vacation paid in the payroll);
   - BDBASECOL, BDBASEPRO: INSS bases of the same parts;
   - BDRATAPO: the special-retirement surcharge, each employee's RAT and special-retirement base
     times the employee's own surcharge rate (BDPERCRATCOL, percent) in force at the month
     (normal payroll only). */
CREATE OR ALTER PROCEDURE KRHF_SP_TOTAIS_PREV (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDSALFAM DOUBLE PRECISION, BDSALMAT DOUBLE PRECISION, BDINSSCOL DOUBLE PRECISION,
         BDINSSPRO DOUBLE PRECISION, BDBASECOL DOUBLE PRECISION, BDBASEPRO DOUBLE PRECISION,
         BDRATAPO DOUBLE PRECISION)
AS
BEGIN
  SELECT COALESCE(SUM(G.BDSALFAM), 0), COALESCE(SUM(G.BDSALMAT), 0),
         COALESCE(SUM(IIF(G.BDCONTRCOL = 1, 0, G.BDINSS + G.BDINSSFER + G.BDINSS13)), 0),
         COALESCE(SUM(IIF(G.BDCONTRCOL = 1, G.BDINSS + G.BDINSSFER + G.BDINSS13, 0)), 0),
         COALESCE(SUM(IIF(G.BDCONTRCOL = 1, 0, G.BDBASE + G.BDBASEFER + G.BDBASE13)), 0),
         COALESCE(SUM(IIF(G.BDCONTRCOL = 1, G.BDBASE + G.BDBASEFER + G.BDBASE13, 0)), 0),
         COALESCE(SUM(G.BDBASEAPO * G.BDPERCRATCOL / 100), 0)
  FROM KRHF_SP_GPS_COLAB(:PEMP, :PREF, 0, :PFILTRO) G
  WHERE G.BDTIPO = :PTIPO
  INTO :BDSALFAM, :BDSALMAT, :BDINSSCOL, :BDINSSPRO, :BDBASECOL, :BDBASEPRO, :BDRATAPO;
  SUSPEND;
END^

/* The company's employer rates in force at the competence month (percent; 0 when not set):
   BDPERCFUN on employees, BDPERCEMP on pro-labore, BDPERCTERC to other entities, from its GPS
   parameters; BDPERCRAT the work-accident rate of its activity code (CNAE) times its FAP factor
   (a company without a FAP factor pays the plain rate). */
CREATE OR ALTER PROCEDURE KRHF_SP_TAXAS_PREV (PEMP INTEGER, PREF INTEGER)
RETURNS (BDPERCFUN DOUBLE PRECISION, BDPERCEMP DOUBLE PRECISION, BDPERCTERC DOUBLE PRECISION,
         BDPERCRAT DOUBLE PRECISION)
AS
DECLARE WFAP DOUBLE PRECISION;
DECLARE WRAT DOUBLE PRECISION;
BEGIN
  BDPERCFUN = 0; BDPERCEMP = 0; BDPERCTERC = 0; BDPERCRAT = 0;
  WFAP = NULL; WRAT = NULL;
  SELECT FIRST 1 COALESCE(G.BDFUNEMP, 0), COALESCE(G.BDEMPEMP, 0), COALESCE(G.BDPERTERC, 0), G.BDFAP
  FROM KRHF_BASE_TEMPGPS G WHERE G.BDCODEMP = :PEMP AND G.BDREFEMP <= :PREF ORDER BY G.BDREFEMP DESC
  INTO :BDPERCFUN, :BDPERCEMP, :BDPERCTERC, :WFAP;
  SELECT FIRST 1 T.BDTAXACNAE
  FROM TEMPRESAS_REF R JOIN TCNAE_REF T ON (T.BDCODCNAE = R.BDCODCNAE)
  WHERE R.BDCODEMP = :PEMP AND T.BDREFCNAE <= :PREF
    AND R.BDREFEMP = (SELECT MAX(X.BDREFEMP) FROM TEMPRESAS_REF X WHERE X.BDCODEMP = :PEMP AND X.BDREFEMP <= :PREF)
  ORDER BY T.BDREFCNAE DESC
  INTO :WRAT;
  BDPERCRAT = COALESCE(WRAT, 0) * IIF(COALESCE(WFAP, 0) = 0, 1, WFAP);
  SUSPEND;
END^

/* Family allowance paid in the month: the sum of the family-allowance amounts. */
CREATE OR ALTER PROCEDURE KRHF_SPF_SALFAM (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDSALFAM AS NUMERIC(18,2)) FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T INTO :BDVALOR;
  SUSPEND;
END^

/* Maternity pay of the month that the company bears and deducts from the guide. */
CREATE OR ALTER PROCEDURE KRHF_SPF_SALMATERNIDADE (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDSALMAT AS NUMERIC(18,2)) FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T INTO :BDVALOR;
  SUSPEND;
END^

/* INSS withheld from the employees (not the pro-labore contributors). */
CREATE OR ALTER PROCEDURE KRHF_SPF_SEGURADOS (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDINSSCOL AS NUMERIC(18,2)) FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T INTO :BDVALOR;
  SUSPEND;
END^

/* INSS withheld from the pro-labore contributors. */
CREATE OR ALTER PROCEDURE KRHF_SPF_PROLABORISTAS (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDINSSPRO AS NUMERIC(18,2)) FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T INTO :BDVALOR;
  SUSPEND;
END^

/* Employer INSS on the employees: their INSS base times the company's rate on employees. */
CREATE OR ALTER PROCEDURE KRHF_SPF_BC_SEGURADOS (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDBASECOL * X.BDPERCFUN / 100 AS NUMERIC(18,2))
  FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T CROSS JOIN KRHF_SP_TAXAS_PREV(:PEMP, :PREF) X
  INTO :BDVALOR;
  SUSPEND;
END^

/* Employer INSS on pro-labore: the contributors' INSS base times the company's rate on them. */
CREATE OR ALTER PROCEDURE KRHF_SPF_BC_PROLABORISTAS (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDBASEPRO * X.BDPERCEMP / 100 AS NUMERIC(18,2))
  FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T CROSS JOIN KRHF_SP_TAXAS_PREV(:PEMP, :PREF) X
  INTO :BDVALOR;
  SUSPEND;
END^

/* Contributions to other entities: the employees' INSS base times the company's other-entity
   rate. */
CREATE OR ALTER PROCEDURE KRHF_SPF_BC_TERCEIROS (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDBASECOL * X.BDPERCTERC / 100 AS NUMERIC(18,2))
  FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T CROSS JOIN KRHF_SP_TAXAS_PREV(:PEMP, :PREF) X
  INTO :BDVALOR;
  SUSPEND;
END^

/* Work-accident insurance (RAT): the employees' INSS base times the CNAE rate adjusted by the
   company's FAP factor. */
CREATE OR ALTER PROCEDURE KRHF_SPF_BC_RAT (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDBASECOL * X.BDPERCRAT / 100 AS NUMERIC(18,2))
  FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T CROSS JOIN KRHF_SP_TAXAS_PREV(:PEMP, :PREF) X
  INTO :BDVALOR;
  SUSPEND;
END^

/* The special-retirement surcharge on RAT: each employee's RAT and special-retirement base times
   the employee's surcharge rate. */
CREATE OR ALTER PROCEDURE KRHF_SPF_RATAPO (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(T.BDRATAPO AS NUMERIC(18,2)) FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T INTO :BDVALOR;
  SUSPEND;
END^

/* The INSS base of the month: PGRUPO 0 employees and pro-labore contributors together, 1 the
   employees only, 2 the contributors only. */
CREATE OR ALTER PROCEDURE KRHF_SPF_PROLAB_COLAB (PEMP INTEGER, PFILTRO VARCHAR(8000), PREF INTEGER, PTIPO INTEGER,
  PGRUPO INTEGER)
RETURNS (BDVALOR NUMERIC(18,2))
AS
BEGIN
  SELECT CAST(IIF(:PGRUPO = 2, 0, T.BDBASECOL) + IIF(:PGRUPO = 1, 0, T.BDBASEPRO) AS NUMERIC(18,2))
  FROM KRHF_SP_TOTAIS_PREV(:PEMP, :PFILTRO, :PREF, :PTIPO) T
  INTO :BDVALOR;
  SUSPEND;
END^
SET TERM ; ^
