/* The pay items that feed a field of a printed report: report (screen) code, field, pay item, the
   report's name and the kind the pay item plays in that field (coded like BDTIPOCODVER). */
CREATE TABLE KRH_BASE_TPREPVERBAS_REL (
  BDCODREL         INTEGER NOT NULL,
  BDCAMPOREL       INTEGER NOT NULL,
  BDCODVER         INTEGER NOT NULL,
  BDNOMEREL        VARCHAR(100),
  BDTIPOCODVERREL  INTEGER,
  CONSTRAINT PK_KRH_BASE_TPREPVERBAS_REL PRIMARY KEY (BDCODREL, BDCAMPOREL, BDCODVER)
);
