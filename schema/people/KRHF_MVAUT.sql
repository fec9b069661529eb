/* Multiple-employment spans by CPF alone, valid for every company: from BDREFINI to BDREFFIM
   (yyyymm; 0 or null an open span). BDMODIFICADO "TRUE" when the span was changed. */
CREATE TABLE KRHF_MVAUT (
  BDCODMVAUT    INTEGER NOT NULL,
  BDCPF         VARCHAR(20),
  BDREFINI      INTEGER,
  BDREFFIM      INTEGER,
  BDMODIFICADO  DM_BOOL,
  CONSTRAINT PK_KRHF_MVAUT PRIMARY KEY (BDCODMVAUT)
);
