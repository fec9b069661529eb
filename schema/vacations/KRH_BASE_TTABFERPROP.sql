/* Proportional-vacation table, shared by every company: per row (BDCODTFP, the order the table is
   read in) the vacation days for each of the four entitlement levels, 30, 24, 18 and 12 days. */
CREATE TABLE KRH_BASE_TTABFERPROP (
  BDCODTFP  INTEGER NOT NULL,
  BD30TFP   DM_MONEY,
  BD24TFP   DM_MONEY,
  BD18TFP   DM_MONEY,
  BD12TFP   DM_MONEY,
  CONSTRAINT PK_KRH_BASE_TTABFERPROP PRIMARY KEY (BDCODTFP)
);
