/* Notice rules of a union: per item a condition in the HR formula language and the notice days
   granted when it holds. */
CREATE TABLE KRH_BASE_TSIND_AVPREV (
  BDCODSINTRAB    INTEGER NOT NULL,
  BDITEMSAV       INTEGER NOT NULL,
  BDDESCSAV       VARCHAR(200),
  BDCONDSAV       VARCHAR(4000),
  BDDIASAVPRESAV  INTEGER,
  CONSTRAINT PK_KRH_BASE_TSIND_AVPREV PRIMARY KEY (BDCODSINTRAB, BDITEMSAV)
);
