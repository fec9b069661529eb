/* Special (differentiated) working conditions of an employee, numbered within the employee
   (BDCHAVE): start and end, the condition type (BDCODIGO, KRH_BASE_TMOTCONDDIFTRAB), the
   condition code the record class also keeps (BDCONDDIFTRAB) and five "TRUE"/"FALSE" flags on
   the protective measures and equipment. */
CREATE TABLE KRH_EMP_TCONDDIFTRAB (
  BDCODEMP             INTEGER NOT NULL,
  BDCODCOL             INTEGER NOT NULL,
  BDCHAVE              INTEGER NOT NULL,
  BDDATAINICIO         DATE,
  BDDATAFIM            DATE,
  BDCODIGO             INTEGER,
  BDCONDDIFTRAB        INTEGER,
  BDMEDPROTECAO        DM_BOOL,
  BDCONDFUNCIONAMENTO  DM_BOOL,
  BDPRAZOVALIDADE      DM_BOOL,
  BDPERIODICTROCA      DM_BOOL,
  BDHIGIENIZACAO       DM_BOOL,
  CONSTRAINT PK_KRH_EMP_TCONDDIFTRAB PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);
