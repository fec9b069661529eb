#pragma once
// Record of a company's special hourly salaries (KRH_BASE_TSALHORESP).
#include "records/KRH_BASE_TSALHORESP.h"

namespace ondrel {

class TSalHorEsp : public TTabela_KRH_BASE_TSALHORESP {
public:
    using TTabela_KRH_BASE_TSALHORESP::TTabela_KRH_BASE_TSALHORESP;
};

}  // namespace ondrel
