/* What the Roit accounting receiver is told of an autonomous worker (BDCODTER of TTERCEIRO) paid
   by a company's services: the identifier there, markets, KPI market and category, and the
   business segment (BDCODIGO of KRH_EMP_BUSINESSSEGMENT). */
CREATE TABLE KRH_EMP_TEXPCONTABAUT (
  BDCODEMP           INTEGER NOT NULL,
  BDCODTER           INTEGER NOT NULL,
  BDDESCMARKETS      VARCHAR(100),
  BDCODBUSINESS      INTEGER,
  BDDESCKPIMARKET    VARCHAR(100),
  BDDESCKPICATEGORY  VARCHAR(100),
  BDEMPLOYEEID       VARCHAR(50),
  CONSTRAINT PK_KRH_EMP_TEXPCONTABAUT PRIMARY KEY (BDCODEMP, BDCODTER)
);
