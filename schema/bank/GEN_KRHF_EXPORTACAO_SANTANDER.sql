/* The version of Santander's payslip load file: each file header draws the next value, so that
   the bank tells successive sendings apart (a file drawn and not saved still uses its number). */
CREATE GENERATOR GEN_KRHF_EXPORTACAO_SANTANDER;
