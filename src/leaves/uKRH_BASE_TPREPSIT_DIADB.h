#pragma once
// Record of the per-day situation rules (KRH_BASE_TPREPSIT_DIA, one row per situation type and
// start date): typed access to the columns of the current row.
#include "records/KRH_BASE_TPREPSIT_DIA.h"

namespace ondrel {

class TKRH_BASE_TPREPSIT_DIA : public TTabela_KRH_BASE_TPREPSIT_DIA {
public:
    using TTabela_KRH_BASE_TPREPSIT_DIA::TTabela_KRH_BASE_TPREPSIT_DIA;
};

}  // namespace ondrel
