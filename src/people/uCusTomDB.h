#pragma once
// Record of the service takers (KRH_BASE_TCUSTOM).
#include "records/KRH_BASE_TCUSTOM.h"

namespace ondrel {

class TCusTom : public TTabela_KRH_BASE_TCUSTOM {
public:
    using TTabela_KRH_BASE_TCUSTOM::TTabela_KRH_BASE_TCUSTOM;
};

}  // namespace ondrel
