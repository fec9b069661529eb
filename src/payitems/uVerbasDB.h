#pragma once
// Record of the pay-item catalogue (KRH_BASE_TVERBAS): one row per pay item or classification
// title, shared by every company.
#include "records/KRH_BASE_TVERBAS.h"

namespace ondrel {

class TVerbas : public TTabela_KRH_BASE_TVERBAS {
public:
    using TTabela_KRH_BASE_TVERBAS::TTabela_KRH_BASE_TVERBAS;
};

}  // namespace ondrel
