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
