#pragma once
// Record of the standard mirror pay items of the calculation plan (KRH_BASE_TCALCVESP_PADRAO).
#include <string>

#include "records/KRH_BASE_TCALCVESP_PADRAO.h"

namespace ondrel {

class TKRH_BASE_TCALCVESP_PADRAO : public TTabela_KRH_BASE_TCALCVESP_PADRAO {
public:
    using TTabela_KRH_BASE_TCALCVESP_PADRAO::TTabela_KRH_BASE_TCALCVESP_PADRAO;
    std::string ClassName() const override { return "TKRH_BASE_TCALCVESP_PADRAO"; }
};

}  // namespace ondrel
