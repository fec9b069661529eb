#pragma once
// Health-plan reimbursements of dependants (KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP), edited by the host.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbKRH_EMP_REEMBOLSO_PLA_SAUDE_DEP".
    static TKRH_EMP_REEMBOLSO_PLA_SAUDE_DEPMGR* CreateMgr(TComponent* prOwner, bool prCad);
};

}  // namespace ondrel
