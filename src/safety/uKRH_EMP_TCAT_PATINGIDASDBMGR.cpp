/*
 * Reads the injured body parts recorded for an employee's accident reports and fills the key edits
 * of the entry screen from this manager's own edits.
 */
#include "safety/uKRH_EMP_TCAT_PATINGIDASDBMGR.h"

namespace ondrel {

void TKRH_EMP_TCAT_PATINGIDASMGR::CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP,
                                                            TEdit_Codigo_Search* prCHAVE,
                                                            TEdit_Codigo_Search* prCODCOL, TPanel*) {
    CarregaEmpresaColaborador(prCODEMP, prCODCOL);
    // A missing or unfilled report edit gives 0, so the null test must come before the edit is
    // asked for its value.
    prCHAVE->Vale(FCHAVE_MGR && FCHAVE_MGR->ValorInformado() ? FCHAVE_MGR->ValorInteger() : 0);
}

void TKRH_EMP_TCAT_PATINGIDASMGR::Select_Consulta(int prEmp, int prCol, int prChave) {
    // The inner join drops a row whose body part code has no description row; the left join keeps
    // one without its report, with a null accident date.
    std::string sql = "select X.BDCODEMP, X.BDCODCOL, X.BDCHAVE, X.BDORDEM, X.BDCODPCORPO, Y.BDDESCPCORPO, "
                      "X.BDLATERALIDADE, CAT.BDDATAACIDENTE from KRH_EMP_TCAT_PATINGIDAS X "
                      "inner join TCAT_PCORPOATINGIDA Y on (Y.BDCODPCORPO = X.BDCODPCORPO) "
                      "left join KRH_EMP_TCAT CAT on (CAT.BDCODEMP = X.BDCODEMP and CAT.BDCODCOL = X.BDCODCOL and "
                      "CAT.BDCHAVE = X.BDCHAVE) where X.BDCODEMP = " +
                      std::to_string(prEmp) + " and X.BDCODCOL = " + std::to_string(prCol);
    // Zero or a negative number adds no condition, so all reports of the employee are listed.
    if (prChave > 0) sql += " and X.BDCHAVE = " + std::to_string(prChave);
    CommandText(sql);
}

}  // namespace ondrel
