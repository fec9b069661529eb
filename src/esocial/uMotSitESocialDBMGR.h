#pragma once
// eSocial leave reasons. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uMotSitESocialDB.h"

namespace ondrel {

class TMotSitESocialMGR : public TMotSitESocial {
public:
    using TMotSitESocial::TMotSitESocial;
    std::string ClassName() const override { return "TMotSitESocialMGR"; }
    // Dataset "tbKRH_BASE_TMOTESOCIAL_SIT" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable.
    static TMotSitESocialMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
