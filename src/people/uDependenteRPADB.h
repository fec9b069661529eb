#pragma once
// Record of an autonomous worker's dependent (KRH_BASE_TTERC_TDEP): the birth registration, the
// delivery and discharge dates and the income-tax limit month; what changes over time is kept by
// competence month (uKRH_BASE_TTERC_TDEP_REFDB).
#include "records/KRH_BASE_TTERC_TDEP.h"

namespace ondrel {

class TDependenteRPA : public TTabela_KRH_BASE_TTERC_TDEP {
public:
    using TTabela_KRH_BASE_TTERC_TDEP::TTabela_KRH_BASE_TTERC_TDEP;
};

}  // namespace ondrel
