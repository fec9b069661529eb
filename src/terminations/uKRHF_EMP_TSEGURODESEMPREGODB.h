#pragma once
// Record of the salaries an employee's unemployment-insurance request declares
// (KRHF_EMP_TSEGURODESEMPREGO): the last three months before the termination with their
// salaries, their sum and the months worked.
#include "records/KRHF_EMP_TSEGURODESEMPREGO.h"

namespace ondrel {

class TKRHF_EMP_TSEGURODESEMPREGO : public TTabela_KRHF_EMP_TSEGURODESEMPREGO {
public:
    using TTabela_KRHF_EMP_TSEGURODESEMPREGO::TTabela_KRHF_EMP_TSEGURODESEMPREGO;
    std::string ClassName() const override { return "TKRHF_EMP_TSEGURODESEMPREGO"; }
};

}  // namespace ondrel
