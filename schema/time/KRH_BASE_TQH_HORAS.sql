/* Entry and exit pairs of a daily schedule, numbered from 1; an exit earlier than its entry is
   on the next day. */
CREATE TABLE KRH_BASE_TQH_HORAS (
  BDCODQHH   INTEGER NOT NULL,
  BDCODQHHS  INTEGER NOT NULL,
  BDQHHSENT  TIME,
  BDQHHSSAI  TIME,
  CONSTRAINT PK_KRH_BASE_TQH_HORAS PRIMARY KEY (BDCODQHH, BDCODQHHS)
);
