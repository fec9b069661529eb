#pragma once
// Record of the link data of an autonomous worker by competence month (income tax, INSS agreement, CBO, class, union) (KRH_BASE_TTERC_VINC): typed access to the columns of the current row.
#include "records/KRH_BASE_TTERC_VINC.h"

namespace ondrel {

class TTerc_Vinc : public TTabela_KRH_BASE_TTERC_VINC {
public:
    using TTabela_KRH_BASE_TTERC_VINC::TTabela_KRH_BASE_TTERC_VINC;
};

}  // namespace ondrel
