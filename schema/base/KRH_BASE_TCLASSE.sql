/* Worker classes. BDGRUPOCLA holds the class group (employee, employer, autonomous worker, ...)
   as the ordinal of the class-group enumeration. BDCODREC is the income-tax receipt code (DARF) of
   the class, BDCODRECESTR the one of its workers who live abroad. */
CREATE TABLE KRH_BASE_TCLASSE (
  BDCODCLA       INTEGER NOT NULL,
  BDDESCCLA      VARCHAR(100),
  BDCODREC       INTEGER,
  BDCODRECESTR   INTEGER,
  BDGRUPOCLA     INTEGER,
  BDREDBASIRCLA  VARCHAR(5),
  CONSTRAINT PK_KRH_BASE_TCLASSE PRIMARY KEY (BDCODCLA)
);
