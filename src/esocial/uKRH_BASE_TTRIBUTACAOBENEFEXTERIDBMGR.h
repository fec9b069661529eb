#pragma once
// eSocial forms of taxation of income paid to beneficiaries abroad. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uKRH_BASE_TTRIBUTACAOBENEFEXTERIDB.h"

namespace ondrel {

class TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR : public TKRH_BASE_TTRIBUTACAOBENEFEXTERI {
public:
    using TKRH_BASE_TTRIBUTACAOBENEFEXTERI::TKRH_BASE_TTRIBUTACAOBENEFEXTERI;
    std::string ClassName() const override { return "TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR"; }
    // Dataset "tbKRH_BASE_TTRIBUTACAOBENEFEXTERI" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable (tpFirst0).
    static TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The code typed as text: read as a whole number and bound; any other text selects nothing.
    void pSelectTributacoesExteriorCodigo(const std::string& prCodigo);
    void pSelectTributacoesExterior();
};

}  // namespace ondrel
