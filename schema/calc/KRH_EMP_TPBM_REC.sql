/* The revenue items of a month of KRH_EMP_TPBM: item BDCHAVE of the company's month, the revenue
   code BDCODREC (TCODREC), the contribution rate BDPERC and the revenue of the item subject to the
   contribution BDBASE. Item 1 is the one that carries the month's total revenue in the 13th-salary
   sums; a month's items go with the month. */
CREATE TABLE KRH_EMP_TPBM_REC (
  BDCODEMP   INTEGER NOT NULL,
  BDREF      INTEGER NOT NULL,
  BDCHAVE    INTEGER NOT NULL,
  BDCODREC   INTEGER,
  BDPERC     DM_MONEY,
  BDBASE     DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TPBM_REC PRIMARY KEY (BDCODEMP, BDREF, BDCHAVE),
  CONSTRAINT FK_KRH_EMP_TPBM_REC_MES FOREIGN KEY (BDCODEMP, BDREF) REFERENCES KRH_EMP_TPBM (BDCODEMP, BDREF)
    ON DELETE CASCADE ON UPDATE CASCADE
);
