#pragma once
// eSocial rubric natures. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uRubricaESocialDB.h"

namespace ondrel {

class TRubricaESocialMGR : public TRubricaESocial {
public:
    using TRubricaESocial::TRubricaESocial;
    std::string ClassName() const override { return "TRubricaESocialMGR"; }
    // Dataset "tbKRH_BASE_TRUBRICAESOCIAL" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable.
    static TRubricaESocialMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
