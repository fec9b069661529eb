/* Payments of a labour claim (reclamatória trabalhista) by month: the company, the claim
   (BDCODRT), the person of the claim who is an employee (BDCODCOL) and the competence month of the
   payment (BDREFPGTO, yyyymm). */
CREATE TABLE KRH_EMP_TRECLAMATORIA_PGMES (
  BDCODEMP   INTEGER NOT NULL,
  BDCODRT    INTEGER NOT NULL,
  BDCODCOL   INTEGER NOT NULL,
  BDREFPGTO  INTEGER NOT NULL,
  BDVALPGTO  DM_MONEY,
  CONSTRAINT PK_KRH_EMP_TRECLAMATORIA_PGMES PRIMARY KEY (BDCODEMP, BDCODRT, BDCODCOL, BDREFPGTO)
);
