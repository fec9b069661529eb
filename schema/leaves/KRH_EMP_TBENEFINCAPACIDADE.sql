/* The employer's requests for an employee's social-security incapacity benefit, numbered by
   BDCHAVE within the employee: issue date, last day worked, kind of leave (BDTIPOAFAST, as
   entered), the disease (BDCODDOE, of KRH_BASE_TDOENCAS) and the ICD text written on the request
   (BDCID), and the request's BDATIVVINC text, as entered. */
CREATE TABLE KRH_EMP_TBENEFINCAPACIDADE (
  BDCODEMP         INTEGER NOT NULL,
  BDCODCOL         INTEGER NOT NULL,
  BDCHAVE          INTEGER NOT NULL,
  BDDATAEMISSAO    DATE,
  BDDATAULTIMODIA  DATE,
  BDTIPOAFAST      INTEGER,
  BDCID            VARCHAR(20),
  BDATIVVINC       VARCHAR(200),
  BDCODDOE         INTEGER,
  CONSTRAINT PK_KRH_EMP_TBENEFINCAPACIDADE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCHAVE)
);
