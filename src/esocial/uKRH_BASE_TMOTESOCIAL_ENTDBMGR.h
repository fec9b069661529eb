#pragma once
// eSocial reasons that termination settings and transfers refer to. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_BASE_TMOTESOCIAL_ENTDB.h"

namespace ondrel {

class TKRH_BASE_TMOTESOCIAL_ENTMGR : public TKRH_BASE_TMOTESOCIAL_ENT {
public:
    using TKRH_BASE_TMOTESOCIAL_ENT::TKRH_BASE_TMOTESOCIAL_ENT;
    std::string ClassName() const override { return "TKRH_BASE_TMOTESOCIAL_ENTMGR"; }
    // Dataset "tbKRH_BASE_TMOTESOCIAL_ENT" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_BASE_TMOTESOCIAL_ENTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TMOTESOCIAL_ENTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
