#pragma once
// Protective equipment against a risk factor.
#include "records/KRH_EMP_TLANFATRISCO_EPI.h"

namespace ondrel {

class TLancFatorRiscoEPI : public TTabela_KRH_EMP_TLANFATRISCO_EPI {
public:
    using TTabela_KRH_EMP_TLANFATRISCO_EPI::TTabela_KRH_EMP_TLANFATRISCO_EPI;
};

}  // namespace ondrel
