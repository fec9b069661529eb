/* Dashboard values sent to the web product: one row per value, with the file that carried it
   (BDCODARQ, KRH_DASHBOARD_TARQUIVO), the client (BDCLIENTE), the class code (BDTIPOVALORFOLHA),
   the company as sent (BDEMPRESA), the month (BDREFERENCIA, yyyymm) and the discriminator of the
   indicators that have one: the leave situation code (BDTIPOAFASTAMENTO), the sex 'F'/'M'
   (BDSEXO), the age (BDIDADE), the years of service (BDANO), the cost composition (BDCOMPOSICAO),
   the tax (BDIMPOSTO). A new value of the same key replaces the row sent before. */
CREATE TABLE KRH_DASHBOARD_INFO_ENVIADOS (
  BDCODARQ           INTEGER NOT NULL,
  BDCLIENTE          INTEGER,
  BDTIPOVALORFOLHA   INTEGER NOT NULL,
  BDEMPRESA          INTEGER NOT NULL,
  BDREFERENCIA       INTEGER NOT NULL,
  BDTIPOAFASTAMENTO  INTEGER,
  BDSEXO             VARCHAR(1),
  BDIDADE            INTEGER,
  BDANO              INTEGER,
  BDCOMPOSICAO       INTEGER,
  BDIMPOSTO          INTEGER,
  CONSTRAINT PK_KRH_DASHBOARD_INFO_ENVIADOS PRIMARY KEY (BDCODARQ)
);

/* The values of a class, company and month. */
CREATE INDEX IDX_KRH_DASHBOARD_INFO_CHAVE ON KRH_DASHBOARD_INFO_ENVIADOS (BDTIPOVALORFOLHA, BDEMPRESA, BDREFERENCIA);
