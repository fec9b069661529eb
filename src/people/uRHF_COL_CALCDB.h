#pragma once
// Record of an employee's payroll parameters by competence month (KRHF_EMP_TCOL_CALC): worker
// type, hours, additionals, advance and tip percentages, weekly-rest and voucher flags, benefit
// cards and family-allowance dependents.
#include "records/KRHF_EMP_TCOL_CALC.h"

namespace ondrel {

class TRHF_COL_CALC : public TTabela_KRHF_EMP_TCOL_CALC {
public:
    using TTabela_KRHF_EMP_TCOL_CALC::TTabela_KRHF_EMP_TCOL_CALC;
};

}  // namespace ondrel
