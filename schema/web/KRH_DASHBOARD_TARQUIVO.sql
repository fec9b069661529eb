/* Files of dashboard values sent to the web product: one row per JSON value queued for the
   endpoint (BDNOMEARQ, "valor.php"), with its JSON (BDARQ), the class code of the indicator
   (BDCODTIPO, KRH_DASHBOARD_TTIPO_ARQ), the competence month (BDREF, yyyymm), the company as sent
   (BDCODEMP: its web id or its code) and when it was written. */
CREATE TABLE KRH_DASHBOARD_TARQUIVO (
  BDCODARQ    INTEGER NOT NULL,
  BDREF       INTEGER,
  BDCODTIPO   INTEGER,
  BDCODEMP    INTEGER,
  BDARQ       BLOB SUB_TYPE TEXT,
  BDNOMEARQ   VARCHAR(200),
  BDDATAHORA  TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_KRH_DASHBOARD_TARQUIVO PRIMARY KEY (BDCODARQ)
);

/* Keys of the files. */
CREATE GENERATOR GEN_KRH_DASHBOARD_TARQUIVO;
