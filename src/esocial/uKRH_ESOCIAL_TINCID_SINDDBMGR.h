#pragma once
// eSocial codes of a pay item's incidence on the union contribution. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_ESOCIAL_TINCID_SINDDB.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_SINDMGR : public TKRH_ESOCIAL_TINCID_SIND {
public:
    using TKRH_ESOCIAL_TINCID_SIND::TKRH_ESOCIAL_TINCID_SIND;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_SINDMGR"; }
    // Dataset "tbKRH_ESOCIAL_TINCID_SIND" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_ESOCIAL_TINCID_SINDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TINCID_SINDMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
