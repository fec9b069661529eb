#pragma once
// A supplementary pension fund.
#include "records/KRH_BASE_TCADPREVCOMP.h"

namespace ondrel {

class TKRH_BASE_TCADPREVCOMP : public TTabela_KRH_BASE_TCADPREVCOMP {
public:
    using TTabela_KRH_BASE_TCADPREVCOMP::TTabela_KRH_BASE_TCADPREVCOMP;
};

}  // namespace ondrel
