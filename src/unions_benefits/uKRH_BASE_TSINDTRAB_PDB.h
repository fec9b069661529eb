#pragma once
// A percentage table that a union uses.
#include "records/KRH_BASE_TSINDTRAB_P.h"

namespace ondrel {

class TKRH_BASE_TSINDTRAB_P : public TTabela_KRH_BASE_TSINDTRAB_P {
public:
    using TTabela_KRH_BASE_TSINDTRAB_P::TTabela_KRH_BASE_TSINDTRAB_P;
};

}  // namespace ondrel
