/*
 * Creates managers for the alimony values kept per CPF and beneficiary, with prCad choosing the
 * data module and the creator choosing the post mode.
 */
#include "govreports/dirf/uKRH_EMP_TVALBENEF_DIRF_CPFDBMGR.h"

namespace ondrel {

TKRH_EMP_TVALBENEF_DIRF_CPFMGR* TKRH_EMP_TVALBENEF_DIRF_CPFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TVALBENEF_DIRF_CPFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TVALBENEF_DIRF_CPF", "KRH_EMP_TVALBENEF_DIRF_CPF",
                                   dtFireBird, tpTable, std::string());
}

// Keeps the table and dataset name of CreateMgr and changes only the post mode, to tpFirst0.
TKRH_EMP_TVALBENEF_DIRF_CPFMGR* TKRH_EMP_TVALBENEF_DIRF_CPFMGR::CreateMgrFirst0(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TVALBENEF_DIRF_CPFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TVALBENEF_DIRF_CPF", "KRH_EMP_TVALBENEF_DIRF_CPF",
                                   dtFireBird, tpFirst0, std::string());
}

}  // namespace ondrel
