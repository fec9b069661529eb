#pragma once
// The HR integration manager base: the framework's integration manager as the HR imports and the
// HR import and export screens use it. Execute is each integration's own.
#include <string>

#include "framework/uIntegracao_Padrao.h"

namespace ondrel {

class TIntegracao_Padrao_RH_MGR : public TIntegracao_Padrao_MGR {
public:
    explicit TIntegracao_Padrao_RH_MGR(TComponent* AOwner = nullptr) : TIntegracao_Padrao_MGR(AOwner) {}
    std::string ClassName() const override { return "TIntegracao_Padrao_RH_MGR"; }
    bool Inicializa() override {
        TIntegracao_Padrao_MGR::Inicializa();
        return true;
    }
};

}  // namespace ondrel
