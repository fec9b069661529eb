#pragma once
// Record of the complementary payroll register (KRH_EMP_TFOLHACOMP).
#include <string>

#include "records/KRH_EMP_TFOLHACOMP.h"

namespace ondrel {

class TRH_EMP_TFOLHACOMP : public TTabela_KRH_EMP_TFOLHACOMP {
public:
    using TTabela_KRH_EMP_TFOLHACOMP::TTabela_KRH_EMP_TFOLHACOMP;
    std::string ClassName() const override { return "TRH_EMP_TFOLHACOMP"; }
};

}  // namespace ondrel
