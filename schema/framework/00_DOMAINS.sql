/* Money: four decimals, exact. */
CREATE DOMAIN DM_MONEY AS NUMERIC(18,4);
/* Truth values kept as the texts "TRUE" and "FALSE". */
CREATE DOMAIN DM_BOOL AS VARCHAR(5) DEFAULT 'FALSE';
