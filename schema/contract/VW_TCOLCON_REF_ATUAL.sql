/* The month row (KRH_EMP_TCOLCON_REF) of each contract in force at the session's competence month
   (USER_SESSION W_ANOMES): the latest one not after it; without a competence set, the latest. Its
   BDREFCOL keys the contract's tables by reference month (KRHF_EMP_TCOL_CALC and the others). */
CREATE VIEW VW_TCOLCON_REF_ATUAL AS
SELECT R.*
FROM VW_KRH_EMP_TCOLCON_REF R;
