#pragma once
// A union vacation rule: per union and item, a condition formula, the window it is judged over and the vacation days it grants.
#include "records/KRH_BASE_TSIND_FERIAS.h"

namespace ondrel {

class TSindFerias : public TTabela_KRH_BASE_TSIND_FERIAS {
public:
    using TTabela_KRH_BASE_TSIND_FERIAS::TTabela_KRH_BASE_TSIND_FERIAS;
};

}  // namespace ondrel
