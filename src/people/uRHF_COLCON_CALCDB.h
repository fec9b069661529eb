#pragma once
// Record of a contract's payroll parameters by competence month (KRHF_EMP_TCOLCON_CALC): pay
// period, income-tax dependents, income-tax base of the advance, supplementary-pension amounts.
#include "records/KRHF_EMP_TCOLCON_CALC.h"

namespace ondrel {

class TRHF_COLCON_CALC : public TTabela_KRHF_EMP_TCOLCON_CALC {
public:
    using TTabela_KRHF_EMP_TCOLCON_CALC::TTabela_KRHF_EMP_TCOLCON_CALC;
};

}  // namespace ondrel
