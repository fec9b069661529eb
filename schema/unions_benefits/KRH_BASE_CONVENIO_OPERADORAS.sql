/* Health and dental plan agreements (bdcodconvenio) of each operator (bdcodoperadora) within a
   plan of agreements (bdcodplaconvsau) that companies adopt: the agreement's type, the pay items of
   the holder's and the dependants' fee and co-payment, and whether the fee is worked out by
   formula (BDMENSFORMULA). */
CREATE TABLE KRH_BASE_CONVENIO_OPERADORAS (
  BDCODPLACONVSAU  INTEGER NOT NULL,
  BDCODOPERADORA   INTEGER NOT NULL,
  BDCODCONVENIO    INTEGER NOT NULL,
  BDDESCRICAO      VARCHAR(100),
  BDCODTIPOCONV    INTEGER,
  BDCODVERTITMENS  INTEGER,
  BDCODVERTITCOP   INTEGER,
  BDCODVERDEPMENS  INTEGER,
  BDCODVERDEPCOP   INTEGER,
  BDMENSFORMULA    DM_BOOL,
  CONSTRAINT PK_KRH_BASE_CONVENIO_OPERADORAS PRIMARY KEY (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO)
);
