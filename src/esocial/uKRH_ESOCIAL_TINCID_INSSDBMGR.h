#pragma once
// eSocial codes of a pay item's incidence on social security. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_ESOCIAL_TINCID_INSSDB.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_INSSMGR : public TKRH_ESOCIAL_TINCID_INSS {
public:
    using TKRH_ESOCIAL_TINCID_INSS::TKRH_ESOCIAL_TINCID_INSS;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_INSSMGR"; }
    // Dataset "tbKRH_ESOCIAL_TINCID_INSS" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_ESOCIAL_TINCID_INSSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TINCID_INSSMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
