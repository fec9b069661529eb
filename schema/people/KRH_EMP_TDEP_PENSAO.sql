/* Alimony an employee pays to a beneficiary, by calculation type and from a competence month
   (BDREFDEPP) until BDREFFIMDEPP (null or 0: open): the pay item that carries it, the formulas of
   its reference, auxiliary reference and value with their flags ("TRUE"/"FALSE"), and the
   beneficiary's share in percent. */
CREATE TABLE KRH_EMP_TDEP_PENSAO (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODDPN          INTEGER NOT NULL,
  BDCODCTP          INTEGER NOT NULL,
  BDREFDEPP         INTEGER NOT NULL,
  BDREFFIMDEPP      INTEGER,
  BDCODVER          INTEGER,
  BDFORMREFDEPP     VARCHAR(2000),
  BDFORMREFAUXDEPP  VARCHAR(2000),
  BDFORMVALDEPP     VARCHAR(2000),
  BDDEDREFDEPP      DM_BOOL,
  BDDEDREFAUXDEPP   DM_BOOL,
  BDDEDVALDEPP      DM_BOOL,
  BDPERCDEPP        DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TDEP_PENSAO PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCTP, BDREFDEPP)
);

/* The alimony paid to each beneficiary per normal-payroll month (BDREFFN, yyyymm): the value of
   the payroll's pay item (with its service-taker split added in) that an alimony row of the
   beneficiary in force that month names. A pay item that the rows of several beneficiaries name
   that month is shared among them equally. */
CREATE VIEW VWRH_PENSAO_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREFFN, BDCODVER, BDVALPEND) AS
SELECT F.BDCODEMP, F.BDCODCOL, P.BDCODDPN, F.BDREFFN, F.BDCODVER,
       CAST(MAX(F.BDVALVFN) / (SELECT COUNT(DISTINCT Q.BDCODDPN) FROM KRH_EMP_TDEP_PENSAO Q
                               WHERE Q.BDCODEMP = F.BDCODEMP AND Q.BDCODCOL = F.BDCODCOL
                                 AND Q.BDCODVER = F.BDCODVER AND Q.BDREFDEPP <= F.BDREFFN
                                 AND COALESCE(NULLIF(Q.BDREFFIMDEPP, 0), 999999) >= F.BDREFFN)
            AS NUMERIC(18, 4))
FROM VWRH_UNION_FN_FT_MES F
JOIN KRH_EMP_TDEP_PENSAO P ON (P.BDCODEMP = F.BDCODEMP AND P.BDCODCOL = F.BDCODCOL AND P.BDCODVER = F.BDCODVER
                               AND P.BDREFDEPP <= F.BDREFFN
                               AND COALESCE(NULLIF(P.BDREFFIMDEPP, 0), 999999) >= F.BDREFFN)
GROUP BY F.BDCODEMP, F.BDCODCOL, P.BDCODDPN, F.BDREFFN, F.BDCODVER;
