#pragma once
// eSocial termination reasons. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uMotRescESocialDB.h"

namespace ondrel {

class TMotRescESocialMGR : public TMotRescESocial {
public:
    using TMotRescESocial::TMotRescESocial;
    std::string ClassName() const override { return "TMotRescESocialMGR"; }
    // Dataset "tbKRH_BASE_TMOTESOCIAL_RESC" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable.
    static TMotRescESocialMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
