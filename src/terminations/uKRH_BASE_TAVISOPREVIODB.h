#pragma once
// Record of the notice-period types (KRH_BASE_TAVISOPREVIO), a read-only catalogue.
#include "records/KRH_BASE_TAVISOPREVIO.h"

namespace ondrel {

class TKRH_BASE_TAVISOPREVIO : public TTabela_KRH_BASE_TAVISOPREVIO {
public:
    using TTabela_KRH_BASE_TAVISOPREVIO::TTabela_KRH_BASE_TAVISOPREVIO;
    std::string ClassName() const override { return "TKRH_BASE_TAVISOPREVIO"; }
};

}  // namespace ondrel
