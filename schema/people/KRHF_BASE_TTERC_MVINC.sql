/* An autonomous worker's other employments: per paying company of this database (BDCODEMP; 0 for
   every company) and worker, one row (BDCODMV) per other link from its first competence month
   BDREFTERC to BDREFTERCFIM (yyyymm; 0 or null an open link), with the INSS and income-tax bases
   and amounts withheld there (monthly and on the 13th salary), the other payer's CNPJ and the
   worker's eSocial category in it. A link may point to a contract of this database that stands
   for the other employment: an employee (BDCODEMPVINC, BDCODCOLVINC) or another register of the
   same person (BDCODTERVINC); the calculation then takes that contract's own figures. */
CREATE TABLE KRHF_BASE_TTERC_MVINC (
  BDCODEMP            INTEGER NOT NULL,
  BDCODTER            INTEGER NOT NULL,
  BDCODMV             INTEGER NOT NULL,
  BDREFTERC           INTEGER,
  BDBASEINSSNTER      DOUBLE PRECISION,
  BDVALORINSSNTER     DOUBLE PRECISION,
  BDBASEIRRFNTER      DOUBLE PRECISION,
  BDVALORIRRFNTER     DOUBLE PRECISION,
  BDBASEINSS13TER     DOUBLE PRECISION,
  BDVALORINSS13TER    DOUBLE PRECISION,
  BDBASEIRRF13TER     DOUBLE PRECISION,
  BDVALORIRRF13TER    DOUBLE PRECISION,
  BDCNPJRESP          VARCHAR(20),
  BDCATEGORIAESOCIAL  INTEGER,
  BDREFTERCFIM        INTEGER,
  BDCODEMPVINC        INTEGER,
  BDCODCOLVINC        INTEGER,
  BDCODTERVINC        INTEGER,
  BDIDEMP             INTEGER,
  CONSTRAINT PK_KRHF_BASE_TTERC_MVINC PRIMARY KEY (BDCODEMP, BDCODTER, BDCODMV)
);

SET TERM ^ ;
/* Each link in force at PREF (started by it, not ended before it), one row apiece, for the
   calculation of autonomous workers: BDCODCOL is the worker. A link of company 0 gives a row for
   every company. The figures are the link's own, except for a link to a contract of this
   database: an employee's come from his normal payroll of PREF (none yet: 0), another register's
   INSS from its services calculated for PREF (none yet: 0); that register's income tax stays the
   link's own, as the calculated services hold no income-tax amounts.
   PFILTROEMP and PFILTROTER are conditions on BDCODEMP and on the worker (BDCODTER, or BDCODCOL
   as the calculation's employee filter names it), or null for none. The rows of one company and
   worker come next to each other. */
CREATE OR ALTER PROCEDURE SP_KRHF_BASE_TTERC_MVINC_CALC (PFILTROEMP VARCHAR(8000), PFILTROTER VARCHAR(8000),
                                                       PREF INTEGER)
RETURNS (BDCODEMP INTEGER, BDCODCOL INTEGER, BDCODMV INTEGER, BDCNPJRESP VARCHAR(20), BDCATEGORIAESOCIAL INTEGER,
         BDBASEINSS DOUBLE PRECISION, BDVALORINSS DOUBLE PRECISION, BDBASEIRRF DOUBLE PRECISION,
         BDVALORIRRF DOUBLE PRECISION)
AS
DECLARE VARIABLE SQL VARCHAR(8191);
BEGIN
  SQL = 'SELECT BDCODEMP, BDCODTER, BDCODMV, BDCNPJRESP, BDCATEGORIAESOCIAL, BDBASEINSS, BDVALORINSS, ' ||
        'BDBASEIRRF, BDVALORIRRF FROM (SELECT E.BDCODEMP, MV.BDCODTER, MV.BDCODTER AS BDCODCOL, MV.BDCODMV, ' ||
        'MV.BDCNPJRESP, MV.BDCATEGORIAESOCIAL, ' ||
        'CASE WHEN COALESCE(MV.BDCODEMPVINC, 0) <> 0 AND COALESCE(MV.BDCODCOLVINC, 0) <> 0 THEN COALESCE(FN.BDBASEINSS, 0) ' ||
        'WHEN COALESCE(MV.BDCODTERVINC, 0) <> 0 THEN COALESCE(CT.BDBASEINSS, 0) ' ||
        'ELSE COALESCE(MV.BDBASEINSSNTER, 0) END AS BDBASEINSS, ' ||
        'CASE WHEN COALESCE(MV.BDCODEMPVINC, 0) <> 0 AND COALESCE(MV.BDCODCOLVINC, 0) <> 0 THEN COALESCE(FN.BDVALORINSS, 0) ' ||
        'WHEN COALESCE(MV.BDCODTERVINC, 0) <> 0 THEN COALESCE(CT.BDVALORINSS, 0) ' ||
        'ELSE COALESCE(MV.BDVALORINSSNTER, 0) END AS BDVALORINSS, ' ||
        'CASE WHEN COALESCE(MV.BDCODEMPVINC, 0) <> 0 AND COALESCE(MV.BDCODCOLVINC, 0) <> 0 THEN COALESCE(FN.BDBASEIRRF, 0) ' ||
        'ELSE COALESCE(MV.BDBASEIRRFNTER, 0) END AS BDBASEIRRF, ' ||
        'CASE WHEN COALESCE(MV.BDCODEMPVINC, 0) <> 0 AND COALESCE(MV.BDCODCOLVINC, 0) <> 0 THEN COALESCE(FN.BDVALORIRRF, 0) ' ||
        'ELSE COALESCE(MV.BDVALORIRRFNTER, 0) END AS BDVALORIRRF ' ||
        'FROM KRHF_BASE_TTERC_MVINC MV ' ||
        'JOIN TEMPRESAS E ON (E.BDCODEMP = MV.BDCODEMP OR MV.BDCODEMP = 0) ' ||
        'LEFT OUTER JOIN VW_INSS_FOL_NORMAL FN ON (FN.BDCODEMP = MV.BDCODEMPVINC AND FN.BDCODCOL = MV.BDCODCOLVINC ' ||
        'AND FN.BDREF = ' || PREF || ') ' ||
        'LEFT OUTER JOIN (SELECT C.BDCODTER, SUM(COALESCE(C.BDBASEINSS, 0)) AS BDBASEINSS, ' ||
        'SUM(COALESCE(C.BDVALORINSS, 0)) AS BDVALORINSS FROM KRHF_BASE_CALC_TERC C WHERE C.BDREFINSSSERV = ' || PREF ||
        ' GROUP BY C.BDCODTER) CT ON (CT.BDCODTER = MV.BDCODTERVINC) ' ||
        'WHERE MV.BDREFTERC <= ' || PREF ||
        ' AND (COALESCE(MV.BDREFTERCFIM, 0) = 0 OR MV.BDREFTERCFIM >= ' || PREF || ')) X WHERE 1 = 1';
  IF (TRIM(COALESCE(PFILTROEMP, '')) <> '') THEN SQL = SQL || ' AND (' || PFILTROEMP || ')';
  IF (TRIM(COALESCE(PFILTROTER, '')) <> '') THEN SQL = SQL || ' AND (' || PFILTROTER || ')';
  SQL = SQL || ' ORDER BY BDCODEMP, BDCODTER, BDCODMV';
  FOR EXECUTE STATEMENT SQL
      INTO :BDCODEMP, :BDCODCOL, :BDCODMV, :BDCNPJRESP, :BDCATEGORIAESOCIAL, :BDBASEINSS, :BDVALORINSS,
           :BDBASEIRRF, :BDVALORIRRF
  DO SUSPEND;
END^
SET TERM ; ^
