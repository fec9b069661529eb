#pragma once
// The percentage tables each union uses (KRH_BASE_TSINDTRAB_P).
#include <string>

#include "unions_benefits/uKRH_BASE_TSINDTRAB_PDB.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_PMGR : public TKRH_BASE_TSINDTRAB_P {
public:
    using TKRH_BASE_TSINDTRAB_P::TKRH_BASE_TSINDTRAB_P;
    std::string ClassName() const override { return "TKRH_BASE_TSINDTRAB_PMGR"; }
    // Dataset "tbKRH_BASE_TSINDTRAB_P", post mode 0; dmRHCadastro when prCad, else dmRHConsulta.
    static TKRH_BASE_TSINDTRAB_PMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The links with the union and the table (0: every union).
    void SelectConsulta(int prCodSind);
};

}  // namespace ondrel
