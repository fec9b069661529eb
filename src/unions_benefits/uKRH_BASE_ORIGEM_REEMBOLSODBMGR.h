#pragma once
// The origins of a health-plan reimbursement (KRH_BASE_TORIGEM_REEMBOLSO).
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TKRH_BASE_ORIGEM_REEMBOLSOMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TKRH_BASE_ORIGEM_REEMBOLSOMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbKRH_BASE_TORIGEM_REEMBOLSO", post mode 0.
    static TKRH_BASE_ORIGEM_REEMBOLSOMGR* CreateMgr(TComponent* prOwner, bool prCad);
    void getConsultaOrigemReembolso();
    void SelectConsulta(int prCodigo);
};

}  // namespace ondrel
