#pragma once
// Record of the calculation plan's items (KRH_BASE_TCALCITENS).
#include <string>

#include "records/KRH_BASE_TCALCITENS.h"

namespace ondrel {

class TCalcItens : public TTabela_KRH_BASE_TCALCITENS {
public:
    using TTabela_KRH_BASE_TCALCITENS::TTabela_KRH_BASE_TCALCITENS;
    std::string ClassName() const override { return "TCalcItens"; }
};

}  // namespace ondrel
