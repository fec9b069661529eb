/* The vacation provision of each employee and competence month as the exports read it: the
   amounts of the provision's lines summed over the acquisition periods, line 0 being the
   employee's total; cost-centre order and order 0 stand for the whole employee (the provision is
   not split further). BDCNAE is the RAT charge, BDRATAPO the special-retirement RAT, BDFPAS the
   third-party charge. */
CREATE VIEW KRHF_EMP_TPROVISAOFERIAS_DET (BDCODEMP, BDCODCOL, BDREFPFER, BDORDEMCCPFER, BDLINHAPFER, BDORDEM,
  BDFERIAS, BDUMTERCO, BDFGTS, BDINSS, BDFPAS, BDCNAE, BDRATAPO, BDPIS) AS
SELECT P.BDCODEMP, P.BDCODCOL, P.BDREFPFER, 0, P.BDLINHAPFER, 0,
       SUM(COALESCE(P.BDFERIASPFER, 0)), SUM(COALESCE(P.BDUMTERCOPFER, 0)), SUM(COALESCE(P.BDFGTSPFER, 0)),
       SUM(COALESCE(P.BDINSSPFER, 0)), SUM(COALESCE(P.BDTERCFPASPFER, 0)), SUM(COALESCE(P.BDCNAERATPFER, 0)),
       SUM(COALESCE(P.BDRATAPOPFER, 0)), SUM(COALESCE(P.BDPISPFER, 0))
FROM KRHF_EMP_TPROVISAOFERIAS P
GROUP BY P.BDCODEMP, P.BDCODCOL, P.BDREFPFER, P.BDLINHAPFER;
