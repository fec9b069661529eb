#pragma once
// eSocial codes of a pay item's incidence on own public-servant pension schemes. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_ESOCIAL_TCPRPDB.h"

namespace ondrel {

class TKRH_ESOCIAL_TCPRPMGR : public TKRH_ESOCIAL_TCPRP {
public:
    using TKRH_ESOCIAL_TCPRP::TKRH_ESOCIAL_TCPRP;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TCPRPMGR"; }
    // Dataset "tbKRH_ESOCIAL_TCPRP" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_ESOCIAL_TCPRPMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TCPRPMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
