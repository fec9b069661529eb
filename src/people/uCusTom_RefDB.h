#pragma once
// Record of the service takers' active or closed state by competence month (KRH_BASE_TCUSTOM_REF).
#include "records/KRH_BASE_TCUSTOM_REF.h"

namespace ondrel {

class TCusTom_Ref : public TTabela_KRH_BASE_TCUSTOM_REF {
public:
    using TTabela_KRH_BASE_TCUSTOM_REF::TTabela_KRH_BASE_TCUSTOM_REF;
};

}  // namespace ondrel
