#pragma once
// A dependant's link to a health-plan agreement over a range of months.
#include "records/KRH_EMP_VINC_DEP_CONV.h"

namespace ondrel {

class TKRH_EMP_VINC_DEP_CONV : public TTabela_KRH_EMP_VINC_DEP_CONV {
public:
    using TTabela_KRH_EMP_VINC_DEP_CONV::TTabela_KRH_EMP_VINC_DEP_CONV;
};

}  // namespace ondrel
