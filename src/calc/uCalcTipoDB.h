#pragma once
// Record of the calculation types (KRH_BASE_TCALCTIPO): code, description and linked
// pay-item classification.
#include <string>

#include "records/KRH_BASE_TCALCTIPO.h"

namespace ondrel {

class TCalcTipo : public TTabela_KRH_BASE_TCALCTIPO {
public:
    using TTabela_KRH_BASE_TCALCTIPO::TTabela_KRH_BASE_TCALCTIPO;
    std::string ClassName() const override { return "TCalcTipo"; }
};

}  // namespace ondrel
