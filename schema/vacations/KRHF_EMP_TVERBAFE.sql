/* Pay items of a vacation calculation: reference, auxiliary reference, value, second value and
   the value of the informed part (BDVALIFE) of each pay item; the BDIGN* flags ("TRUE"/"FALSE") freeze the reference, the value or the
   auxiliary reference against a recalculation. */
CREATE TABLE KRHF_EMP_TVERBAFE (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDINIPERAQUISFE  DATE NOT NULL,
  BDCODFE          INTEGER NOT NULL,
  BDCODVER         INTEGER NOT NULL,
  BDREFVFE         DOUBLE PRECISION,
  BDREFAUXVFE      DOUBLE PRECISION,
  BDVALVFE         DOUBLE PRECISION,
  BDVAL2VFE        DOUBLE PRECISION,
  BDVALIFE         DOUBLE PRECISION,
  BDIGNREFVFE      DM_BOOL,
  BDIGNVALVFE      DM_BOOL,
  BDIGNREFAVFE     DM_BOOL,
  CONSTRAINT PK_KRHF_EMP_TVERBAFE PRIMARY KEY (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER)
);
