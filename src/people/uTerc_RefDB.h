#pragma once
// Record of the civil state, education and income-tax dependants of an autonomous worker by competence month (KRH_BASE_TTERC_REF): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_REF.h"

namespace ondrel {

class TTerc_Ref : public TTabela_KRH_BASE_TTERC_REF {
public:
    using TTabela_KRH_BASE_TTERC_REF::TTabela_KRH_BASE_TTERC_REF;
};

}  // namespace ondrel
