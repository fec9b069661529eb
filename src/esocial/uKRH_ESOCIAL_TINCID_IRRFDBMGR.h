#pragma once
// eSocial codes of a pay item's incidence on income tax (IRRF). The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_ESOCIAL_TINCID_IRRFDB.h"

namespace ondrel {

class TKRH_ESOCIAL_TINCID_IRRFMGR : public TKRH_ESOCIAL_TINCID_IRRF {
public:
    using TKRH_ESOCIAL_TINCID_IRRF::TKRH_ESOCIAL_TINCID_IRRF;
    std::string ClassName() const override { return "TKRH_ESOCIAL_TINCID_IRRFMGR"; }
    // Dataset "tbKRH_ESOCIAL_TINCID_IRRF" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_ESOCIAL_TINCID_IRRFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_ESOCIAL_TINCID_IRRFMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
