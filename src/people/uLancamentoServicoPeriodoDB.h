#pragma once
// Record of the recurring services of autonomous workers (KRH_BASE_TSERV_PERIODO).
#include "records/KRH_BASE_TSERV_PERIODO.h"

namespace ondrel {

class TLancamentoServicoPeriodo : public TTabela_KRH_BASE_TSERV_PERIODO {
public:
    using TTabela_KRH_BASE_TSERV_PERIODO::TTabela_KRH_BASE_TSERV_PERIODO;
};

}  // namespace ondrel
