#pragma once
// eSocial contract types of labour lawsuits. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_BASE_TIPOCONTRATO_JUDDB.h"

namespace ondrel {

class TKRH_BASE_TIPOCONTRATO_JUDMGR : public TKRH_BASE_TIPOCONTRATO_JUD {
public:
    using TKRH_BASE_TIPOCONTRATO_JUD::TKRH_BASE_TIPOCONTRATO_JUD;
    std::string ClassName() const override { return "TKRH_BASE_TIPOCONTRATO_JUDMGR"; }
    // Dataset "tbKRH_BASE_TIPOCONTRATO_JUD" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_BASE_TIPOCONTRATO_JUDMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TIPOCONTRATO_JUDMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // A negative code lists every contract type.
    void Select_Edit(int prCodigo);
    void Select_Consulta();
};

}  // namespace ondrel
