/* Transfers out: the terminations that closed a contract transferred to another company, with the
   destination (null when it is not a company of the database) and the transfer date. */
CREATE OR ALTER VIEW VW_TRANSFERIDOS (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDREFRESCISAO,
                                      BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) AS
SELECT R.BDCODEMP, R.BDCODCOL, R.BDCODPRES, R.BDDATARESCISAO, R.BDREFRESCISAO,
       T.BDCODEMPDEST, T.BDCODCOLDEST, T.BDDATATRF
  FROM KRH_EMP_TRESCISAO R
  JOIN KRH_EMP_TTRANSCOL T ON (T.BDCODEMPORIG = R.BDCODEMP AND T.BDCODCOLORIG = R.BDCODCOL);
