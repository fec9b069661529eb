/* The pay items of the normal payrolls, whole (KRHF_EMP_TVERBAFN, BDORDEM 0) and split by service
   taker (KRHF_EMP_TVERBATOMADOR, BDORDEM the allocation row, its competence BDREFTOMADOR read as
   BDREFFN), as one row set under the normal payroll's column names, beside VW_UNION_FN_TOMADOR:
   the reference BDREFVFN, the auxiliary reference BDREFAUXVFN and the value BDVALVFN. */
CREATE VIEW VW_UNION_FN_TOMADOR_VERBAS (BDCODEMP, BDCODCOL, BDREFFN, BDORDEM, BDCODVER, BDREFVFN,
  BDREFAUXVFN, BDVALVFN) AS
SELECT V.BDCODEMP, V.BDCODCOL, V.BDREFFN, 0, V.BDCODVER, V.BDREFVFN, V.BDREFAUXVFN, V.BDVALVFN
FROM KRHF_EMP_TVERBAFN V
UNION ALL
SELECT T.BDCODEMP, T.BDCODCOL, T.BDREFTOMADOR, T.BDORDEM, T.BDCODVER, T.BDREFVFT, T.BDREFAUXVFT, T.BDVALVFT
FROM KRHF_EMP_TVERBATOMADOR T;

/* The same pay items with their detail order BDORDEMDETALHE: an empty text on the payroll's own
   rows, and one more row per vacation calculation paid within the payroll's month (its payment
   date BDDATAPAGFE in that month) for each of its pay items (KRHF_EMP_TVERBAFE), whose detail
   order is the start of the vacation's acquisition period as yyyymmdd (eight characters): the
   vacation amounts of a month, such as those a termination pays, one line per acquisition
   period. Those lines belong to the employee, not to a service taker: their BDORDEM is that of one
   payroll row of the month, so a reader that pairs each item with its own payroll row
   (BDORDEM) takes them once: 0 when the month has its whole payroll or no payroll, else the first
   service-taker allocation of the split. */
CREATE VIEW VW_UNION_FN_TOMADOR_VERBAS_DET (BDCODEMP, BDCODCOL, BDREFFN, BDORDEM, BDCODVER, BDREFVFN,
  BDREFAUXVFN, BDVALVFN, BDORDEMDETALHE) AS
SELECT V.BDCODEMP, V.BDCODCOL, V.BDREFFN, V.BDORDEM, V.BDCODVER, V.BDREFVFN, V.BDREFAUXVFN, V.BDVALVFN,
       CAST('' AS VARCHAR(20))
FROM VW_UNION_FN_TOMADOR_VERBAS V
UNION ALL
SELECT FE.BDCODEMP, FE.BDCODCOL, EXTRACT(YEAR FROM F.BDDATAPAGFE) * 100 + EXTRACT(MONTH FROM F.BDDATAPAGFE),
       COALESCE((SELECT MIN(T.BDORDEM) FROM KRHF_EMP_TFOLHATOMADOR T
                  WHERE T.BDCODEMP = FE.BDCODEMP AND T.BDCODCOL = FE.BDCODCOL AND
                        T.BDREFTOMADOR = EXTRACT(YEAR FROM F.BDDATAPAGFE) * 100 + EXTRACT(MONTH FROM F.BDDATAPAGFE) AND
                        NOT EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHANORMAL N
                                     WHERE N.BDCODEMP = FE.BDCODEMP AND N.BDCODCOL = FE.BDCODCOL AND
                                           N.BDREFFN = T.BDREFTOMADOR)), 0),
       FE.BDCODVER, FE.BDREFVFE, FE.BDREFAUXVFE, FE.BDVALVFE,
       CAST(EXTRACT(YEAR FROM FE.BDINIPERAQUISFE) * 10000 + EXTRACT(MONTH FROM FE.BDINIPERAQUISFE) * 100 +
            EXTRACT(DAY FROM FE.BDINIPERAQUISFE) AS VARCHAR(20))
FROM KRHF_EMP_TVERBAFE FE
JOIN KRH_EMP_TFERIAS F ON (F.BDCODEMP = FE.BDCODEMP AND F.BDCODCOL = FE.BDCODCOL AND
                           F.BDINIPERAQUISFE = FE.BDINIPERAQUISFE AND F.BDCODFE = FE.BDCODFE)
WHERE F.BDDATAPAGFE IS NOT NULL;
