/* The payroll months stored in both forms, whole and split by service taker, as a database written
   before the form check may hold them: one row per kind (BDTIPOFOLHA: 1 normal, 2 complementary,
   3 intermittent, 4 the intermittent payroll's complement), company, employee, competence month
   and, for a complement, payment date, with the kind's name (BDDESCFOLHA) and the warning that names
   it and says how to correct it (BDAVISO). The month relations read such a month once, in its whole
   form. The split rows are read (few in most databases) and the whole one found by its key. */
CREATE VIEW VW_FOLHA_DUAS_FORMAS (BDTIPOFOLHA, BDDESCFOLHA, BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDAVISO) AS
SELECT D.BDTIPOFOLHA, D.BDDESCFOLHA, D.BDCODEMP, D.BDCODCOL, D.BDREFFN, D.BDDATAPAGFC,
       CAST('Colaborador ' || D.BDCODCOL ||
       CAST(COALESCE(' - ' || NULLIF(TRIM((SELECT FIRST 1 C.BDNOMCOL FROM KRH_EMP_TCOLCON C
                                            WHERE C.BDCODEMP = D.BDCODEMP AND C.BDCODCOL = D.BDCODCOL)), ''), '')
            AS VARCHAR(200)) ||
       ' da empresa ' || D.BDCODEMP || ': a ' || D.BDDESCFOLHA || ' de ' || LPAD(MOD(D.BDREFFN, 100), 2, '0') || '/' ||
       (D.BDREFFN / 100) ||
       CAST(COALESCE(' paga em ' || LPAD(EXTRACT(DAY FROM D.BDDATAPAGFC), 2, '0') || '/' ||
                     LPAD(EXTRACT(MONTH FROM D.BDDATAPAGFC), 2, '0') || '/' || EXTRACT(YEAR FROM D.BDDATAPAGFC), '')
            AS VARCHAR(40)) ||
       ' está gravada inteira e também por tomador de serviço; foi considerada só a gravação inteira. ' ||
       'Exclua uma das duas formas e calcule o mês de novo.' AS VARCHAR(1000))
FROM (
  SELECT DISTINCT 1 BDTIPOFOLHA, CAST('folha normal' AS VARCHAR(40)) BDDESCFOLHA, S.BDCODEMP, S.BDCODCOL,
         S.BDREFTOMADOR BDREFFN, CAST(NULL AS DATE) BDDATAPAGFC
  FROM KRHF_EMP_TFOLHATOMADOR S
  WHERE EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHANORMAL W
                 WHERE W.BDCODEMP = S.BDCODEMP AND W.BDCODCOL = S.BDCODCOL AND W.BDREFFN = S.BDREFTOMADOR)
  UNION ALL
  SELECT DISTINCT 2, 'folha complementar', S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR, S.BDDATAPAGFC
  FROM KRHF_EMP_TFOLTOMCOMP S
  WHERE EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHACOMP W
                 WHERE W.BDCODEMP = S.BDCODEMP AND W.BDCODCOL = S.BDCODCOL AND W.BDREFFN = S.BDREFTOMADOR AND
                       W.BDDATAPAGFC = S.BDDATAPAGFC)
  UNION ALL
  SELECT DISTINCT 3, 'folha intermitente', S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR, CAST(NULL AS DATE)
  FROM KRHF_EMP_TFOLHATOMINT S
  WHERE EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHAINT W
                 WHERE W.BDCODEMP = S.BDCODEMP AND W.BDCODCOL = S.BDCODCOL AND W.BDREFFN = S.BDREFTOMADOR)
  UNION ALL
  SELECT DISTINCT 4, 'folha complementar intermitente', S.BDCODEMP, S.BDCODCOL, S.BDREFTOMADOR, S.BDDATAPAGFC
  FROM KRHF_EMP_TFOLTOMCOMPINT S
  WHERE EXISTS (SELECT 1 FROM KRHF_EMP_TFOLHACOMPINT W
                 WHERE W.BDCODEMP = S.BDCODEMP AND W.BDCODCOL = S.BDCODCOL AND W.BDREFFN = S.BDREFTOMADOR AND
                       W.BDDATAPAGFC = S.BDDATAPAGFC)
) D;
