#pragma once
// The standard rubrics of the domestic-employer portal.
#include "records/KRHF_BASE_TRUBRICAS_DOM_PADRAO.h"

namespace ondrel {

class TKRHF_BASE_TRUBRICAS_DOM_PADRAO : public TTabela_KRHF_BASE_TRUBRICAS_DOM_PADRAO {
public:
    using TTabela_KRHF_BASE_TRUBRICAS_DOM_PADRAO::TTabela_KRHF_BASE_TRUBRICAS_DOM_PADRAO;
    std::string ClassName() const override { return "TKRHF_BASE_TRUBRICAS_DOM_PADRAO"; }
};

}  // namespace ondrel
