/* Convocations of an intermittent-work contract (BDCODCONTTI, numbered per employee): the service
   period, the convocation's date, time and means, the expected payment, the place of work
   (BDLOCALTI 0 the company's establishment, 1 one place outside it, 2 external or several places)
   with its address and city, the daily schedule and its kind (0 alternate days, 1 every day) with
   the weekly rest and compensated weekdays (0 none, 1 Sunday ... 7 Saturday), and the rows
   generated from a leave or paid only with a termination. The answer is KRH_EMP_TINTERMITENTE_ACEI,
   the worked days KRH_EMP_TINTERMITENTE_QHDIAS. */
CREATE TABLE KRH_EMP_TINTERMITENTE (
  BDCODEMP          INTEGER NOT NULL,
  BDCODCOL          INTEGER NOT NULL,
  BDCODCONTTI       INTEGER NOT NULL,
  BDCODCONTESOCIAL  VARCHAR(30),
  BDDESCCONTRATOTI  VARCHAR(100),
  BDDATACONVTI      DATE,
  BDHORACONVTI      TIME,
  BDCOMUNICCONVTI   VARCHAR(100),
  BDDATAINISERVTI   DATE,
  BDDATAFIMSERVTI   DATE,
  BDDATAPAGTI       DATE,
  BDLOCALTI         INTEGER,
  BDCEPTI           VARCHAR(10),
  BDLOGRTI          VARCHAR(20),
  BDENDTI           VARCHAR(100),
  BDNUMENDTI        VARCHAR(10),
  BDCOMPLTI         VARCHAR(60),
  BDBAITI           VARCHAR(60),
  BDCODCID          INTEGER,
  BDCODQHH          INTEGER,
  BDTIPOHORARIOTI   INTEGER,
  BDDIADESCANSO     INTEGER,
  BDDIACOMPENSADO   INTEGER,
  BDLANCSITUACAO    DM_BOOL,
  BDCONVRESCTI      DM_BOOL,
  BDAPENASRESCISAO  DM_BOOL,
  BDIMPORTACAO      VARCHAR(100),
  BDIDKALVO            INTEGER,
  CONSTRAINT PK_KRH_EMP_TINTERMITENTE PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODCONTTI)
);

SET TERM ^ ;
/* A convocation written without a number (null) takes the employee's next one: one above the
   highest below 999999 (numbers from 999999 up are kept apart). */
CREATE OR ALTER TRIGGER TRG_KRH_EMP_TINTERMITENTE_NUM FOR KRH_EMP_TINTERMITENTE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
  IF (NEW.BDCODCONTTI IS NULL) THEN
    SELECT COALESCE(MAX(BDCODCONTTI), 0) + 1 FROM KRH_EMP_TINTERMITENTE
    WHERE BDCODEMP = NEW.BDCODEMP AND BDCODCOL = NEW.BDCODCOL AND BDCODCONTTI < 999999
    INTO NEW.BDCODCONTTI;
END^
SET TERM ; ^
