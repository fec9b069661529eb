/* Reinstatement of a terminated employee: the kind (BDTPREINTEGRACAO 0 by court decision, 1 by an
   amnesty law, 2 another reason), the company's court or administrative process (BDCODPROCESSO, key
   of TPROCESSO_JUDADM with the company), the amnesty law (BDLEIANISTIA 0 Lei 6.683/1979, 1 Lei
   8.632/1993, 2 Lei 10.559/2002, 3 Lei 10.790/2003, 4 Lei 11.282/2006), the date from which it takes
   effect, the date of the employee's return, whether the payment was made in court, and the
   admission type the employee had before. An employee can be reinstated more than once: the effect
   date is part of the key. The reversed termination is kept in KRH_EMP_TRESCISAO_REINTEGRACAO. */
CREATE TABLE KRH_EMP_TCOL_REINTEGRACAO (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDDTEFEITO        DATE NOT NULL,
  BDTIPOADMCOLANT   INTEGER,
  BDTPREINTEGRACAO  INTEGER,
  BDCODPROCESSO     INTEGER,
  BDLEIANISTIA      INTEGER,
  BDDTEFEITORET     DATE,
  BDINDPAGTOJUIZO   DM_BOOL,
  CONSTRAINT PK_KRH_EMP_TCOL_REINTEGRACAO PRIMARY KEY (BDCODEMP, BDCODCOL, BDDTEFEITO)
);
