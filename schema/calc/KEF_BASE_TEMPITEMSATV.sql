/* The Simples Nacional annexes of a company's activities, by competence month (a row holds from
   BDREFEMP until the month before the company's next row): BDANEXOIII, BDANEXOIV, BDANEXOV "TRUE"
   when the company has activities taxed under annex III, IV or V. Annex IV activities pay the
   employer's INSS and RAT apart from the single payment; with annex III or V activities as well,
   only the share of the annex IV revenue is due. */
CREATE TABLE KEF_BASE_TEMPITEMSATV (
  BDCODEMP    INTEGER NOT NULL,
  BDREFEMP    INTEGER NOT NULL,
  BDANEXOIII  DM_BOOL,
  BDANEXOIV   DM_BOOL,
  BDANEXOV    DM_BOOL,
  CONSTRAINT PK_KEF_BASE_TEMPITEMSATV PRIMARY KEY (BDCODEMP, BDREFEMP)
);
