/* The itineraries an employee uses on each weekday (BDDIASEMITF, 1 Sunday to 7 Saturday) with the
   trip's time and the number of trips. The rows of one BDREFITF are the employee's weekly plan from
   that competence month until the employee's next BDREFITF. */
CREATE TABLE KRHF_EMP_TITICOL (
  BDCODEMP      INTEGER NOT NULL,
  BDCODCOL      INTEGER NOT NULL,
  BDREFITF      INTEGER NOT NULL,
  BDCODITI      INTEGER NOT NULL,
  BDDIASEMITF   INTEGER NOT NULL,
  BDHORARIOITF  TIME NOT NULL,
  BDQTDITF      INTEGER,
  BDCARTAOVT    VARCHAR(30),
  CONSTRAINT PK_KRHF_EMP_TITICOL PRIMARY KEY (BDCODITI, BDCODEMP, BDCODCOL, BDDIASEMITF, BDREFITF, BDHORARIOITF)
);

/* An employee's plans, latest competence first: the plan in force (the view below) is found
   without reading every employee's rows. */
CREATE DESCENDING INDEX IDX_KRHF_EMP_TITICOL_COL ON KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF);

/* The weekly plan of each employee in force at the session's competence month (USER_SESSION
   W_ANOMES): the rows of the employee's latest BDREFITF not after it. Without a competence set, the
   latest plan. A plan has a row per weekday and trip, so the latest competence is found once per
   employee (grouped) rather than once per row. */
CREATE VIEW VW_KRHF_EMP_TITICOL AS
SELECT T.*
FROM (SELECT X.BDCODEMP, X.BDCODCOL, MAX(X.BDREFITF) BDREFITF FROM KRHF_EMP_TITICOL X
      WHERE X.BDREFITF <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999)
      GROUP BY X.BDCODEMP, X.BDCODCOL) P
JOIN KRHF_EMP_TITICOL T ON (T.BDCODEMP = P.BDCODEMP AND T.BDCODCOL = P.BDCODCOL AND T.BDREFITF = P.BDREFITF);
