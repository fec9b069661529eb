#pragma once
// A union's notice rule: a formula condition and the notice days granted when it holds.
#include "records/KRH_BASE_TSIND_AVPREV.h"

namespace ondrel {

class TSindAvPrev : public TTabela_KRH_BASE_TSIND_AVPREV {
public:
    using TTabela_KRH_BASE_TSIND_AVPREV::TTabela_KRH_BASE_TSIND_AVPREV;
};

}  // namespace ondrel
