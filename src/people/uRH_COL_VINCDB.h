#pragma once
// Record of an employee's union and payslip message by competence month (KRH_EMP_TCOL_VINC).
#include "records/KRH_EMP_TCOL_VINC.h"

namespace ondrel {

class TRH_COL_VINC : public TTabela_KRH_EMP_TCOL_VINC {
public:
    using TTabela_KRH_EMP_TCOL_VINC::TTabela_KRH_EMP_TCOL_VINC;
};

}  // namespace ondrel
