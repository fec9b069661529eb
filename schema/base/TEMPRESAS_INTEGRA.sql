/* A company's codes at outside partners that take its files: BDCODVIACREDI, the company's
   integration code at the Viacredi credit union (written in its salary-credit file and its
   file name); BDEMALRHGESTOR and BDCHAVERHGESTOR, the e-mail the company is registered with at the
   RHGestor HR platform and the key the platform issued, which obtain the token of its uploads.
   BDCODKALT, the company's code in the KALT product that takes its Simples Nacional totals.
   One row per company. */
CREATE TABLE TEMPRESAS_INTEGRA (
  BDCODEMP        INTEGER NOT NULL,
  BDCODVIACREDI   INTEGER,
  BDEMALRHGESTOR  VARCHAR(200),
  BDCHAVERHGESTOR VARCHAR(500),
  BDCODKALT       INTEGER,
  CONSTRAINT PK_TEMPRESAS_INTEGRA PRIMARY KEY (BDCODEMP)
);
