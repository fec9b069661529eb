/* The individual rows of an INSS guide (GPS) of the tax register TDARFPADRAO (company and
   BDCHAVEDARF): one per insured person (BDCODCOL), with the insured's own contribution
   BDVALTOTSEG, which the guide's total also carries. */
CREATE TABLE KRHF_EMP_GPS_IND (
  BDCODEMP        INTEGER NOT NULL,
  BDCHAVEDARF     INTEGER NOT NULL,
  BDCODCOL        INTEGER NOT NULL,
  BDVALTOTSEG     DM_MONEY,
  CONSTRAINT PK_KRHF_EMP_GPS_IND PRIMARY KEY (BDCODEMP, BDCHAVEDARF, BDCODCOL)
);
