#pragma once
// Record of a configurable report's header (KRH_BASE_TRELCONF): code, title and the two IRRF
// settings.
#include "records/KRH_BASE_TRELCONF.h"

namespace ondrel {

class TKRH_BASE_TRELCONF : public TTabela_KRH_BASE_TRELCONF {
public:
    using TTabela_KRH_BASE_TRELCONF::TTabela_KRH_BASE_TRELCONF;
};

}  // namespace ondrel
