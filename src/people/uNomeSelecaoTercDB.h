#pragma once
// Record of the names of the saved selections of autonomous workers (KRH_BASE_TNOMESELTERC).
#include "records/KRH_BASE_TNOMESELTERC.h"

namespace ondrel {

class TNomeSelecaoTerc : public TTabela_KRH_BASE_TNOMESELTERC {
public:
    using TTabela_KRH_BASE_TNOMESELTERC::TTabela_KRH_BASE_TNOMESELTERC;
};

}  // namespace ondrel
