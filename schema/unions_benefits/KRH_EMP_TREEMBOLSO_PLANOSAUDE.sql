/* Health-plan reimbursements paid to an employee: per company, employee, competence month (BDREF,
   yyyymm) and entry sequence (BDORDEM), the origin of the expense (BDORIGEM, a code of
   KRH_BASE_TORIGEM_REEMBOLSO), the operator (BDOPERADORA, BDCODCONVENIO of KRH_BASE_TCONVSAUDE),
   the provider (BDPRESTADOR, as typed: usually its CNPJ or CPF), the amount reimbursed and the
   amount reimbursed under RRA (BDREEMBOLSORRA). */
CREATE TABLE KRH_EMP_TREEMBOLSO_PLANOSAUDE (
  BDCODEMP        INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDREF           INTEGER NOT NULL,
  BDORIGEM        INTEGER,
  BDORDEM         INTEGER NOT NULL,
  BDOPERADORA     INTEGER,
  BDPRESTADOR     VARCHAR(60),
  BDREEMBOLSO     DM_MONEY,
  BDREEMBOLSORRA  DM_MONEY,
  CONSTRAINT PK_KRH_TREEMB_PLANOSAUDE PRIMARY KEY (BDCODEMP, BDCODCOL, BDREF, BDORDEM)
);
