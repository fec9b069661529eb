#pragma once
// eSocial termination reasons of domestic employees. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uMotRescESocialDomDB.h"

namespace ondrel {

class TMotRescESocialDomMGR : public TMotRescESocialDom {
public:
    using TMotRescESocialDom::TMotRescESocialDom;
    std::string ClassName() const override { return "TMotRescESocialDomMGR"; }
    // Dataset "tbKRH_BASE_TMOTRESC_ES_DOM" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable.
    static TMotRescESocialDomMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
