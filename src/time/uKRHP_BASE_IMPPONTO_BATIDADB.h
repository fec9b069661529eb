#pragma once
// A punch position of a time-clock layout.
#include "records/KRHP_BASE_IMPPONTO_BATIDA.h"

namespace ondrel {

class TKRHP_BASE_IMPPONTO_BATIDA : public TTabela_KRHP_BASE_IMPPONTO_BATIDA {
public:
    using TTabela_KRHP_BASE_IMPPONTO_BATIDA::TTabela_KRHP_BASE_IMPPONTO_BATIDA;
};

}  // namespace ondrel
