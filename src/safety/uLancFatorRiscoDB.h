#pragma once
// A risk factor of a special working condition.
#include "records/KRH_EMP_TLANFATRISCO.h"

namespace ondrel {

class TLancFatorRisco : public TTabela_KRH_EMP_TLANFATRISCO {
public:
    using TTabela_KRH_EMP_TLANFATRISCO::TTabela_KRH_EMP_TLANFATRISCO;
};

}  // namespace ondrel
