/*
 * Creates managers for the process items kept per CPF, on the registration or the consultation
 * data module. The code here only binds table, dataset and post mode.
 */
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEM_CPFDBMGR.h"

namespace ondrel {

TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR* TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TPROCESSO_DIRF_ITEM_CPF", "KRH_EMP_TPROCESSO_DIRF_ITEM_CPF",
                                   dtFireBird, tpTable, std::string());
}

// Same table and dataset name as CreateMgr, so only tpFirst0 in place of tpTable tells the two
// managers apart.
TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR* TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR::CreateMgrFirst0(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TPROCESSO_DIRF_ITEM_CPF", "KRH_EMP_TPROCESSO_DIRF_ITEM_CPF",
                                   dtFireBird, tpFirst0, std::string());
}

}  // namespace ondrel
