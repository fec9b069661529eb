/* What the Roit accounting receiver is told of each employee besides the postings: the employee's
   identifier there, markets, location, department, KPI market and category, and the business
   segment (BDCODIGO of KRH_EMP_BUSINESSSEGMENT). */
CREATE TABLE KRH_EMP_TEXPORTACONTAB (
  BDCODEMP           INTEGER NOT NULL,
  BDCODCOL           INTEGER NOT NULL,
  BDDESCMARKETS      VARCHAR(100),
  BDEMPLOYEEID       VARCHAR(50),
  BDLOCATION         VARCHAR(100),
  BDCODBUSINESS      INTEGER,
  BDDESCKPIMARKET    VARCHAR(100),
  BDDEPARTAMENT      VARCHAR(100),
  BDDESCKPICATEGORY  VARCHAR(100),
  CONSTRAINT PK_KRH_EMP_TEXPORTACONTAB PRIMARY KEY (BDCODEMP, BDCODCOL)
);
