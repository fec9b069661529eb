/* Saved selections of companies (BDCODIGOSEL, named BDNOMESEL), offered in the company selection
   lists; BDCODUSU the user who owns one (null: shared). Its companies are in TSELECOESEMP_ITENS. */
CREATE TABLE TSELECOESEMP (
  BDCODIGOSEL  INTEGER NOT NULL,
  BDNOMESEL    VARCHAR(100),
  BDCODUSU     INTEGER,
  CONSTRAINT PK_TSELECOESEMP PRIMARY KEY (BDCODIGOSEL)
);
