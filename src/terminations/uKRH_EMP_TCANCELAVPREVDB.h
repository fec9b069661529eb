#pragma once
// Record of a notice period's cancellation (KRH_EMP_TCANCELAVPREV), keyed by company, employee
// and the termination date of the notice.
#include "records/KRH_EMP_TCANCELAVPREV.h"

namespace ondrel {

class TKRH_EMP_TCANCELAVPREV : public TTabela_KRH_EMP_TCANCELAVPREV {
public:
    using TTabela_KRH_EMP_TCANCELAVPREV::TTabela_KRH_EMP_TCANCELAVPREV;
    std::string ClassName() const override { return "TKRH_EMP_TCANCELAVPREV"; }
};

}  // namespace ondrel
