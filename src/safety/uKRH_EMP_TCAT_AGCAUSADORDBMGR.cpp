/*
 * Proposes the keys for a causing-agent entry and lists the agents already recorded for an
 * employee. The proposal prefers the report number held by the manager and asks the database only
 * when there is none.
 */
#include "safety/uKRH_EMP_TCAT_AGCAUSADORDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TKRH_EMP_TCAT_AGCAUSADORMGR::CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP,
                                                            TEdit_Codigo_Search* prCHAVE,
                                                            TEdit_Codigo_Search* prCODCOL, TPanel*) {
    CarregaEmpresaColaborador(prCODEMP, prCODCOL);
    // A number of 0 counts as not given and leads to the select below.
    if (FCHAVE_MGR && FCHAVE_MGR->ValorInformado() && FCHAVE_MGR->ValorInteger() != 0) {
        prCHAVE->Vale(FCHAVE_MGR->ValorInteger());
        return;
    }
    // The edits' codes are whole numbers: nothing else reaches the statement.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // MAX without a group by returns one row even when nothing matches, so the field can be read
    // without an Eof test; COALESCE turns its null into 1.
    q->CommandText("select COALESCE(MAX(BDCHAVE), 1) BDCHAVE from KRH_EMP_TCAT where BDCODEMP = " +
                   std::to_string(prCODEMP->ValorInteger()) + " and BDCODCOL = " +
                   std::to_string(prCODCOL->ValorInteger()));
    prCHAVE->Vale(q->FN("BDCHAVE").AsInteger());
}

void TKRH_EMP_TCAT_AGCAUSADORMGR::Select_Consulta(int prEmp, int prCol, int prChaveCAT) {
    // The inner join leaves out an agent whose code is not in the catalogue, while a missing
    // report only leaves BDDATAACIDENTE null.
    std::string sql = "select X.BDCODEMP, X.BDCODCOL, X.BDCHAVE, X.BDORDEM, X.BDCODAGCAUSA, Y.BDDESCAGCAUSA, "
                      "CAT.BDDATAACIDENTE from KRH_EMP_TCAT_AGCAUSADOR X "
                      "inner join TCAT_AGENTECAUSADOR Y on (Y.BDCODAGCAUSA = X.BDCODAGCAUSA) "
                      "left join KRH_EMP_TCAT CAT on (CAT.BDCODEMP = X.BDCODEMP and CAT.BDCODCOL = X.BDCODCOL and "
                      "CAT.BDCHAVE = X.BDCHAVE) where X.BDCODEMP = " +
                      std::to_string(prEmp) + " and X.BDCODCOL = " + std::to_string(prCol);
    if (prChaveCAT > 0) sql += " and X.BDCHAVE = " + std::to_string(prChaveCAT);
    CommandText(sql);
}

}  // namespace ondrel
