/* The movement of the staff per company, competence month PREFINI..PREFFIM (BDREF, yyyymm), cost
   centre and kind of movement (BDCODMOV, described in BDDESC), with the number of people
   (BDQTDADE): 1 "Admissões" (admitted in the month), 2 "Demissões" (terminated in the month),
   3 "Transferências" (left in the month by a transfer to another company: KRH_BASE_TPREPRESC
   BDTIPOMOV 1 or more), 4 "Colaboradores no final do mês" (admitted by the month's last day and not
   terminated before it) and, with PSERVICOS 1, 5 "Serviços de autônomos" (service entries of
   autonomous workers of the month, KRH_BASE_TSERVTERC, under the service's cost centre).
   PEMPRESA and PCOLABORADOR are conditions on the company and the employee (checked and applied by
   KRH_SP_IR_COLABORADORES; the employee condition does not reach the services). PAGRUPACC 1 gives
   one row per cost centre of the contract link in force in the month (KRH_EMP_TCOLCON_VINC; the
   centre's chart BDCODCENTRO, code BDCODTPCC, long code BDCTALON and name BDNOMCTA of
   CENTROS_TPCC), 0 one row for the company (centre 0). PCLASSE, PFUNCAO, PSINDICATO and PCODTPCC,
   when not 0, keep the employees of that worker class (contract link), job function
   (KRH_EMP_TCOL_VINCDIA), union (KRH_EMP_TCOL_VINC) and cost centre in force in the month;
   PLISTAESTAGIARIOS 0 leaves out interns (eSocial category 901 of the FGTS/GPS row in force).
   Rows come by company, month, cost centre (PORDEM 1: by its name, else by its code) and kind. */
SET TERM ^ ;
CREATE OR ALTER PROCEDURE SP_KRHF_MOVIMENTACAO_COL (PREFINI INTEGER, PREFFIM INTEGER, PEMPRESA BLOB SUB_TYPE TEXT,
  PAGRUPACC SMALLINT, PORDEM INTEGER, PCOLABORADOR BLOB SUB_TYPE TEXT, PCLASSE INTEGER, PFUNCAO INTEGER,
  PSINDICATO INTEGER, PCODTPCC INTEGER, PLISTAESTAGIARIOS SMALLINT, PSERVICOS SMALLINT = 0)
RETURNS (BDCODEMP INTEGER, BDCODMOV INTEGER, BDDESC VARCHAR(60), BDQTDADE INTEGER, BDREF INTEGER,
  BDCTALON VARCHAR(20), BDCODCENTRO INTEGER, BDCODTPCC INTEGER, BDNOMCTA VARCHAR(100))
AS
DECLARE REF INTEGER;
DECLARE INI DATE;
DECLARE FIM DATE;
BEGIN
  REF = PREFINI;
  WHILE (REF <= PREFFIM) DO
  BEGIN
    INI = CAST(SUBSTRING(CAST(REF AS VARCHAR(6)) FROM 1 FOR 4) || '-' || SUBSTRING(CAST(REF AS VARCHAR(6)) FROM 5 FOR 2)
               || '-01' AS DATE);
    FIM = DATEADD(-1 DAY TO DATEADD(1 MONTH TO INI));
    FOR SELECT B.BDCODEMP, T.BDCODMOV, B.BDCODCENTRO, B.BDCODTPCC, MAX(CC.BDCTALON), MAX(CC.BDNOMCTA), COUNT(*)
          FROM (
            SELECT K.BDCODEMP,
                   CASE WHEN R.BDREFRESCISAO = :REF AND COALESCE(PR.BDTIPOMOV, 0) >= 1 THEN 3
                        WHEN R.BDREFRESCISAO = :REF THEN 2 END BDCODMOV0,
                   IIF(C.BDDATAADMCOL BETWEEN :INI AND :FIM, 1, 0) ADMITIDO,
                   IIF(C.BDDATAADMCOL <= :FIM AND (R.BDDATARESCISAO IS NULL OR R.BDDATARESCISAO >= :FIM), 1, 0) ATIVO,
                   IIF(:PAGRUPACC = 1, COALESCE(V.BDCODCENTRO, 0), 0) BDCODCENTRO,
                   IIF(:PAGRUPACC = 1, COALESCE(V.BDCODTPCC, 0), 0) BDCODTPCC
              FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, :PCOLABORADOR, 0, NULL) K
              JOIN KRH_EMP_TCOLCON C ON (C.BDCODEMP = K.BDCODEMP AND C.BDCODCOL = K.BDCODCOL)
              LEFT OUTER JOIN KRH_EMP_TRESCISAO R ON (R.BDCODEMP = C.BDCODEMP AND R.BDCODCOL = C.BDCODCOL)
              LEFT OUTER JOIN KRH_BASE_TPREPRESC PR ON (PR.BDCODPRES = R.BDCODPRES)
              LEFT OUTER JOIN KRH_EMP_TCOLCON_VINC V ON (V.BDCODEMP = C.BDCODEMP AND V.BDCODCOL = C.BDCODCOL
                   AND V.BDREFCOL = (SELECT MAX(X.BDREFCOL) FROM KRH_EMP_TCOLCON_VINC X WHERE X.BDCODEMP = C.BDCODEMP
                                     AND X.BDCODCOL = C.BDCODCOL AND X.BDREFCOL <= :REF))
             WHERE C.BDDATAADMCOL <= :FIM
               AND (R.BDDATARESCISAO IS NULL OR R.BDDATARESCISAO >= :INI)
               AND (COALESCE(:PCLASSE, 0) = 0 OR V.BDCODCLA = :PCLASSE)
               AND (COALESCE(:PCODTPCC, 0) = 0 OR V.BDCODTPCC = :PCODTPCC)
               AND (COALESCE(:PSINDICATO, 0) = 0 OR (SELECT FIRST 1 S.BDCODSINTRAB FROM KRH_EMP_TCOL_VINC S
                     WHERE S.BDCODEMP = C.BDCODEMP AND S.BDCODCOL = C.BDCODCOL AND S.BDREFCOL <= :REF
                     ORDER BY S.BDREFCOL DESC) = :PSINDICATO)
               AND (COALESCE(:PFUNCAO, 0) = 0 OR (SELECT FIRST 1 D.BDCODTFUC FROM KRH_EMP_TCOL_VINCDIA D
                     WHERE D.BDCODEMP = C.BDCODEMP AND D.BDCODCOL = C.BDCODCOL AND D.BDDATACOL <= :FIM
                     ORDER BY D.BDDATACOL DESC) = :PFUNCAO)
               AND (COALESCE(:PLISTAESTAGIARIOS, 0) = 1 OR COALESCE((SELECT FIRST 1 G.BDCATEGORIAESOCIAL
                     FROM KRHF_EMP_TCOLCON_FGTSGPS G WHERE G.BDCODEMP = C.BDCODEMP AND G.BDCODCOL = C.BDCODCOL
                     AND G.BDREFCOL <= :REF ORDER BY G.BDREFCOL DESC), 0) <> 901)
          ) B
          /* Each contract counts once per movement it made: admission, termination or transfer, and
             being on the staff at the month's end. */
          CROSS JOIN (SELECT 1 BDCODMOV FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE
                      UNION ALL SELECT 3 FROM RDB$DATABASE UNION ALL SELECT 4 FROM RDB$DATABASE) T
          LEFT OUTER JOIN CENTROS_TPCC CC ON (CC.BDCODCENTRO = B.BDCODCENTRO AND CC.BDCODTPCC = B.BDCODTPCC)
         WHERE (T.BDCODMOV = 1 AND B.ADMITIDO = 1) OR (T.BDCODMOV IN (2, 3) AND B.BDCODMOV0 = T.BDCODMOV)
            OR (T.BDCODMOV = 4 AND B.ATIVO = 1)
         GROUP BY B.BDCODEMP, T.BDCODMOV, B.BDCODCENTRO, B.BDCODTPCC
         ORDER BY 1, IIF(:PORDEM = 1, MAX(CC.BDNOMCTA), ''), 3, 4, 2
          INTO :BDCODEMP, :BDCODMOV, :BDCODCENTRO, :BDCODTPCC, :BDCTALON, :BDNOMCTA, :BDQTDADE
    DO
    BEGIN
      BDREF = REF;
      BDDESC = DECODE(BDCODMOV, 1, 'Admissões', 2, 'Demissões', 3, 'Transferências', 'Colaboradores no final do mês');
      SUSPEND;
    END
    IF (COALESCE(PSERVICOS, 0) = 1) THEN
      FOR SELECT S.BDCODEMP, IIF(:PAGRUPACC = 1, COALESCE(S.BDCODCENTRO, 0), 0) CENTRO,
                 IIF(:PAGRUPACC = 1, COALESCE(S.BDCODTPCC, 0), 0) TPCC, COUNT(*)
            FROM KRH_BASE_TSERVTERC S
           WHERE S.BDREFSERV = :REF
             AND EXISTS (SELECT 1 FROM KRH_SP_IR_COLABORADORES(:PEMPRESA, NULL, 0, NULL) K WHERE K.BDCODEMP = S.BDCODEMP)
             AND (COALESCE(:PCODTPCC, 0) = 0 OR S.BDCODTPCC = :PCODTPCC)
           GROUP BY 1, 2, 3
            INTO :BDCODEMP, :BDCODCENTRO, :BDCODTPCC, :BDQTDADE
      DO
      BEGIN
        BDREF = REF;
        BDCODMOV = 5;
        BDDESC = 'Serviços de autônomos';
        BDCTALON = NULL;
        BDNOMCTA = NULL;
        SELECT CC.BDCTALON, CC.BDNOMCTA FROM CENTROS_TPCC CC
         WHERE CC.BDCODCENTRO = :BDCODCENTRO AND CC.BDCODTPCC = :BDCODTPCC
          INTO :BDCTALON, :BDNOMCTA;
        SUSPEND;
      END
    REF = IIF(MOD(REF, 100) = 12, REF + 89, REF + 1);
  END
END^
SET TERM ; ^
