#pragma once
// The HR integration manager base: the framework's integration manager as the HR import and
// export screens use it.
#include <string>

#include "framework/uIntegracao_Padrao.h"

namespace ondrel {

class TIntegracao_Padrao_RH_MGR : public TIntegracao_Padrao_MGR {
public:
    explicit TIntegracao_Padrao_RH_MGR(TComponent* AOwner = nullptr) : TIntegracao_Padrao_MGR(AOwner) {}
    std::string ClassName() const override { return "TIntegracao_Padrao_RH_MGR"; }
};

}  // namespace ondrel
