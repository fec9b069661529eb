#pragma once
// A time-clock file layout.
#include "records/KRHP_BASE_IMPPONTO.h"

namespace ondrel {

class TKRHP_BASE_IMPPONTO : public TTabela_KRHP_BASE_IMPPONTO {
public:
    using TTabela_KRHP_BASE_IMPPONTO::TTabela_KRHP_BASE_IMPPONTO;
};

}  // namespace ondrel
