#pragma once
// Record of the pay-item natures (KRH_BASE_TNATUREZA_VERBAS).
#include "records/KRH_BASE_TNATUREZA_VERBAS.h"

namespace ondrel {

class TNaturezaVerbas : public TTabela_KRH_BASE_TNATUREZA_VERBAS {
public:
    using TTabela_KRH_BASE_TNATUREZA_VERBAS::TTabela_KRH_BASE_TNATUREZA_VERBAS;
};

}  // namespace ondrel
