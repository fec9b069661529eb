#pragma once
// An employee's link, as holder, to a health-plan agreement over a range of months.
#include "records/KRH_EMP_VINC_COL_CONV.h"

namespace ondrel {

class TKRH_EMP_VINC_COL_CONV : public TTabela_KRH_EMP_VINC_COL_CONV {
public:
    using TTabela_KRH_EMP_VINC_COL_CONV::TTabela_KRH_EMP_VINC_COL_CONV;
};

}  // namespace ondrel
