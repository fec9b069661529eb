#pragma once
// A pay-item plan of the time import.
#include "records/KRH_BASE_TPLACONFVERBAPONTO.h"

namespace ondrel {

class TKRH_BASE_TPLACONFVERBAPONTO : public TTabela_KRH_BASE_TPLACONFVERBAPONTO {
public:
    using TTabela_KRH_BASE_TPLACONFVERBAPONTO::TTabela_KRH_BASE_TPLACONFVERBAPONTO;
};

}  // namespace ondrel
