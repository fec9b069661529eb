#pragma once
// Record of the standard calculation items (KRH_BASE_TCALCITENS_PADRAO).
#include <string>

#include "records/KRH_BASE_TCALCITENS_PADRAO.h"

namespace ondrel {

class TKRH_BASE_TCALCITENS_PADRAO : public TTabela_KRH_BASE_TCALCITENS_PADRAO {
public:
    using TTabela_KRH_BASE_TCALCITENS_PADRAO::TTabela_KRH_BASE_TCALCITENS_PADRAO;
    std::string ClassName() const override { return "TKRH_BASE_TCALCITENS_PADRAO"; }
};

}  // namespace ondrel
