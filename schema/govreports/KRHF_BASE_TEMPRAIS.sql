/* A company's RAIS settings by competence month (a row holds from BDREFEMP until the month before
   the company's next row): number of owners, base-date month, the food programme (BDPATEMP
   "TRUE"/"FALSE" and its six percentages: own service, administered kitchen, meal voucher,
   transported meal, food basket, food voucher), the centralised union contribution
   (BDCENTRALIZACS), union affiliation (BDSINDICALIZEMP) and the time-keeping kind BDCODTPPONT
   (KRH_BASE_TCONTROLE_PONTO). */
CREATE TABLE KRHF_BASE_TEMPRAIS (
  BDCODEMP               INTEGER NOT NULL,
  BDREFEMP               INTEGER NOT NULL,
  BDNROPROPEMP           INTEGER,
  BDDATABASEEMP          INTEGER,
  BDPATEMP               DM_BOOL,
  BDSERPROPRIOPATEMP     INTEGER,
  BDPATADMCOZINHAEMP     INTEGER,
  BDPATREFCONVENIOEMP    INTEGER,
  BDPATREFTRANSPEMP      INTEGER,
  BDPATCESTAALIMENTOEMP  INTEGER,
  BDPATALICONVENIOEMP    INTEGER,
  BDCENTRALIZACS         DM_BOOL,
  BDSINDICALIZEMP        DM_BOOL,
  BDCODTPPONT            INTEGER,
  CONSTRAINT PK_KRHF_BASE_TEMPRAIS PRIMARY KEY (BDCODEMP, BDREFEMP)
);
