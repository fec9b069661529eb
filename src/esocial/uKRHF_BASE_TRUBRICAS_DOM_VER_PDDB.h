#pragma once
// Standard links of the domestic portal's standard rubrics to standard pay items.
#include "records/KRHF_BASE_TRUBRICAS_DOM_VER_PD.h"

namespace ondrel {

class TKRHF_BASE_TRUBRICAS_DOM_VER_PD : public TTabela_KRHF_BASE_TRUBRICAS_DOM_VER_PD {
public:
    using TTabela_KRHF_BASE_TRUBRICAS_DOM_VER_PD::TTabela_KRHF_BASE_TRUBRICAS_DOM_VER_PD;
    std::string ClassName() const override { return "TKRHF_BASE_TRUBRICAS_DOM_VER_PD"; }
};

}  // namespace ondrel
