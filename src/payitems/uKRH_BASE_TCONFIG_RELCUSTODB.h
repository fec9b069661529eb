#pragma once
// Record of the pay items of a company's cost report (KRH_BASE_TCONFIG_RELCUSTO).
#include "records/KRH_BASE_TCONFIG_RELCUSTO.h"

namespace ondrel {

class TKRH_BASE_TCONFIG_RELCUSTO : public TTabela_KRH_BASE_TCONFIG_RELCUSTO {
public:
    using TTabela_KRH_BASE_TCONFIG_RELCUSTO::TTabela_KRH_BASE_TCONFIG_RELCUSTO;
};

}  // namespace ondrel
