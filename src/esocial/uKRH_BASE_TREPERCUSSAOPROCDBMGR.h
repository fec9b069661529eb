#pragma once
// eSocial kinds of repercussion of labour lawsuits. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_BASE_TREPERCUSSAOPROCDB.h"

namespace ondrel {

class TKRH_BASE_TREPERCUSSAOPROCMGR : public TKRH_BASE_TREPERCUSSAOPROC {
public:
    using TKRH_BASE_TREPERCUSSAOPROC::TKRH_BASE_TREPERCUSSAOPROC;
    std::string ClassName() const override { return "TKRH_BASE_TREPERCUSSAOPROCMGR"; }
    // Dataset "tbKRH_BASE_TREPERCUSSAOPROC" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_BASE_TREPERCUSSAOPROCMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TREPERCUSSAOPROCMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // Code 0 (or below) lists every repercussion.
    void Select_Edit(int prCodigo);
    void Select_Consulta();
};

}  // namespace ondrel
