/* The experience-period ends of the employees last asked of SP_PRAZO_EXPERIENCIA_SITUACAO with
   PGRAVA = 1, on this connection: the complete employee query joins them. */
CREATE GLOBAL TEMPORARY TABLE TEMP_PRAZO_EXP_COL (
  BDCODEMP            INTEGER NOT NULL,
  BDCODCOL            INTEGER NOT NULL,
  BDDATAFIMPRAZO1COL  DATE,
  BDDATAFIMPRAZO2COL  DATE
) ON COMMIT PRESERVE ROWS;
