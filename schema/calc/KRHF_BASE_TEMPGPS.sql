/* A company's social-security (GPS) parameters by competence month: a row holds from BDREFEMP
   until the month before the company's next row. BDCODFPAS (868 = domestic employer),
   BDCODFPASTERC, BDCODTERC: FPAS and other-entity codes; BDPERTERC: the other-entity rate;
   BDEMPEMP, BDFUNEMP, BDAUTEMP: the employer rates on employer-class workers, on employees and on
   autonomous workers (percent); BDFAP: the FAP factor; BDSIMPLESGPS: the Simples Nacional option;
   BDCODGPS, BDCODGPSFUNEMP, BDCODGPSTRANEMP: payment codes of the guide; BDCETRTALIZAEMP: SEFIP
   centralisation (0 none, 1 centralising, 2 centralised); BDFUNCOMPRAEMP, BDFUNVENDAEMP,
   BDISENFILEMP, BDRETNFEMP, BDCNAERATEMP: rural-contribution, exemption, invoice-withholding and
   CNAE accident rates of the company's own settings; BDSALEDU to BDSESCOOP: the rates (percent)
   of each other entity (education salary, INCRA, SENAI, SESI, SENAC, SESC, SEBRAE, DPC, the
   aeronautical fund, SENAR, SEST, SENAT, SESCOOP). */
CREATE TABLE KRHF_BASE_TEMPGPS (
  BDCODEMP   INTEGER NOT NULL,
  BDREFEMP   INTEGER NOT NULL,
  BDCODFPAS                 INTEGER,
  BDCODFPASTERC             INTEGER,
  BDCODTERC                 INTEGER,
  BDPERTERC                 DM_MONEY,
  BDSIMPLESGPS              INTEGER,
  BDFUNEMP                  DM_MONEY,
  BDEMPEMP                  DM_MONEY,
  BDAUTEMP                  DM_MONEY,
  BDFAP                     DM_MONEY,
  BDCODGPS                  INTEGER,
  BDCODGPSFUNEMP            INTEGER,
  BDCODGPSTRANEMP           INTEGER,
  BDCETRTALIZAEMP           INTEGER,
  BDFUNCOMPRAEMP            DM_MONEY,
  BDFUNVENDAEMP             DM_MONEY,
  BDISENFILEMP              DM_MONEY,
  BDRETNFEMP                DM_MONEY,
  BDCNAERATEMP              DM_MONEY,
  BDSALEDU                  DM_MONEY,
  BDINCRA                   DM_MONEY,
  BDSENAI                   DM_MONEY,
  BDSESI                    DM_MONEY,
  BDSENAC                   DM_MONEY,
  BDSESC                    DM_MONEY,
  BDSEBRAE                  DM_MONEY,
  BDDPC                     DM_MONEY,
  BDFUNAERO                 DM_MONEY,
  BDSENAR                   DM_MONEY,
  BDSEST                    DM_MONEY,
  BDSENAT                   DM_MONEY,
  BDSESCOOP                 DM_MONEY,
  CONSTRAINT PK_KRHF_BASE_TEMPGPS PRIMARY KEY (BDCODEMP, BDREFEMP)
);

/* Each company's GPS parameters in force at the session's competence month (USER_SESSION
   W_ANOMES): the latest row not after it. Without a competence set, the latest row. */
CREATE VIEW VW_KRHF_BASE_TEMPGPS AS
SELECT E.*
FROM KRHF_BASE_TEMPGPS E
WHERE E.BDREFEMP = (
  SELECT MAX(X.BDREFEMP) FROM KRHF_BASE_TEMPGPS X
  WHERE X.BDCODEMP = E.BDCODEMP
    AND X.BDREFEMP <= COALESCE(CAST(NULLIF(TRIM(RDB$GET_CONTEXT('USER_SESSION', 'W_ANOMES')), '') AS INTEGER), 999999));

/* The GPS parameters in force as the provision runs join them: one row per company of the suite,
   with null settings for a company that has none at the month. */
CREATE VIEW VW_KRHF_BASE_TEMPGPS_JOIN AS
SELECT E.BDCODEMP, G.BDREFEMP, G.BDCODFPAS, G.BDCODFPASTERC, G.BDCODTERC, G.BDPERTERC, G.BDSIMPLESGPS,
       G.BDFUNEMP, G.BDEMPEMP, G.BDAUTEMP, G.BDFAP
FROM TEMPRESAS E
LEFT OUTER JOIN VW_KRHF_BASE_TEMPGPS G ON (G.BDCODEMP = E.BDCODEMP);

/* The domestic employer's rates (percent) of the single document (DAE): BDINDCOMP the
   compensation fund for dismissals, BDRAT the accident insurance. */
ALTER TABLE KRHF_BASE_TEMPGPS ADD BDINDCOMP DM_MONEY;
ALTER TABLE KRHF_BASE_TEMPGPS ADD BDRAT DM_MONEY;
