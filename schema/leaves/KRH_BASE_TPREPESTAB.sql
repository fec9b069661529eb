/* Stability rules of a union's collective agreement: after a leave of a situation group
   (BDTIPOETB 0), after a CIPA mandate (1) or after a vacation (2) the employee keeps his job for
   BDDIASETB days; with BDDIASFERETB "TRUE" a vacation gives as many days as it lasted. Kinds 1 and
   2 keep group 0. BDCODVER: the pay item linked to the rule (null or 0: none). */
CREATE TABLE KRH_BASE_TPREPESTAB (
  BDCODSINTRAB   INTEGER NOT NULL,
  BDTIPOETB      INTEGER NOT NULL,
  BDGRUPOSITETB  INTEGER DEFAULT 0 NOT NULL,
  BDDIASETB      INTEGER,
  BDCODVER       INTEGER,
  BDDIASFERETB   DM_BOOL,
  CONSTRAINT PK_KRH_BASE_TPREPESTAB PRIMARY KEY (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB)
);
