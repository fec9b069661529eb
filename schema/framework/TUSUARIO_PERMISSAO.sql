/* What a user of the suite (BDCODUSU) may do on a screen (BDFORMULARIO, the screen's class name,
   compared without regard to case): include, delete and change records ("TRUE"/"FALSE"). The host
   fills it from its user administration; a user without a row for a screen may do none of the
   three there. */
CREATE TABLE TUSUARIO_PERMISSAO (
  BDCODUSU      INTEGER NOT NULL,
  BDFORMULARIO  VARCHAR(100) NOT NULL,
  BDINCLUIR     DM_BOOL,
  BDEXCLUIR     DM_BOOL,
  BDALTERAR     DM_BOOL,
  CONSTRAINT PK_TUSUARIO_PERMISSAO PRIMARY KEY (BDCODUSU, BDFORMULARIO)
);
