#pragma once
// Record of a worker replaced by a temporary worker (KRH_EMP_TTRABTEMP_CPFSUBS): the CPF, numbered
// per temporary worker.
#include "records/KRH_EMP_TTRABTEMP_CPFSUBS.h"

namespace ondrel {

class TKRH_EMP_TTRABTEMP_CPFSUBS : public TTabela_KRH_EMP_TTRABTEMP_CPFSUBS {
public:
    using TTabela_KRH_EMP_TTRABTEMP_CPFSUBS::TTabela_KRH_EMP_TTRABTEMP_CPFSUBS;
};

}  // namespace ondrel
