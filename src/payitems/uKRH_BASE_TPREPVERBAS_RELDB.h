#pragma once
// Record of the pay items of a report's fields (KRH_BASE_TPREPVERBAS_REL).
#include "records/KRH_BASE_TPREPVERBAS_REL.h"

namespace ondrel {

class TKRH_BASE_TPREPVERBAS_REL : public TTabela_KRH_BASE_TPREPVERBAS_REL {
public:
    using TTabela_KRH_BASE_TPREPVERBAS_REL::TTabela_KRH_BASE_TPREPVERBAS_REL;
};

}  // namespace ondrel
