#pragma once
// eSocial codes of a pay item's incidence on FGTS. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_ESOCIAL_TINCID_FGTSDB.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_FGTSMGR : public TKRH_ESOCIAL_TINCID_FGTS {
public:
    using TKRH_ESOCIAL_TINCID_FGTS::TKRH_ESOCIAL_TINCID_FGTS;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_FGTSMGR"; }
    // Dataset "tbKRH_ESOCIAL_TINCID_FGTS" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_ESOCIAL_TINCID_FGTSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TINCID_FGTSMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
