#pragma once
// Record of the separate-calculation types (KRH_BASE_TTIPOCALCAVUL).
#include <string>

#include "records/KRH_BASE_TTIPOCALCAVUL.h"

namespace ondrel {

class TKRH_BASE_TTIPOCALCAVUL : public TTabela_KRH_BASE_TTIPOCALCAVUL {
public:
    using TTabela_KRH_BASE_TTIPOCALCAVUL::TTabela_KRH_BASE_TTIPOCALCAVUL;
    std::string ClassName() const override { return "TKRH_BASE_TTIPOCALCAVUL"; }
};

}  // namespace ondrel
