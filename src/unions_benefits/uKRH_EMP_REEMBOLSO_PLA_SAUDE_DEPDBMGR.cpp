/*
 * Creates the data-access object for the dependants' reimbursements in the module prCad selects,
 * and adds no query of its own.
 */
#include "unions_benefits/uKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPDBMGR.h"

namespace ondrel {

TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR* TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_REEMBOLSO_PLA_SAUDE_DEP"), std::string("KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP"), dtFireBird,
        tpTable, std::string());
}

}  // namespace ondrel
