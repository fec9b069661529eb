#pragma once
// eSocial kinds of tax allocation unit. The code-search edit creates the manager for reading, opens the selection of the
// typed code and reads the description; an empty result is a code that is not registered.
#include <string>

#include "esocial/uTipoLotacaoDB.h"

namespace ondrel {

class TTipoLotacaoMGR : public TTipoLotacao {
public:
    using TTipoLotacao::TTipoLotacao;
    std::string ClassName() const override { return "TTipoLotacaoMGR"; }
    // Dataset "tbKRH_BASE_TTIPOLOTACAO" on dmRHCadastro when prCad, else dmRHConsulta; post mode tpTable.
    static TTipoLotacaoMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void Select_Edit(int prCodigo);
    void GetConsulta();
};

}  // namespace ondrel
