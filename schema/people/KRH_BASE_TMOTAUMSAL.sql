/* Reasons of salary changes, shown beside the salary in the values by date and the raise
   history. */
CREATE TABLE KRH_BASE_TMOTAUMSAL (
  BDCODMAS   INTEGER NOT NULL,
  BDDESCMAS  VARCHAR(100),
  CONSTRAINT PK_KRH_BASE_TMOTAUMSAL PRIMARY KEY (BDCODMAS)
);
