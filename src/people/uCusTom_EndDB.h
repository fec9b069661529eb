#pragma once
// Record of the service takers' addresses by competence month (KRH_BASE_TCUSTOM_END).
#include "records/KRH_BASE_TCUSTOM_END.h"

namespace ondrel {

class TCusTom_End : public TTabela_KRH_BASE_TCUSTOM_END {
public:
    using TTabela_KRH_BASE_TCUSTOM_END::TTabela_KRH_BASE_TCUSTOM_END;
};

}  // namespace ondrel
