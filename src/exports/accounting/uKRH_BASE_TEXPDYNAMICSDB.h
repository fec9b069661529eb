#pragma once
// One logged export of payroll postings to the Dynamics ERP (KRH_BASE_TEXPDYNAMICS).
#include "records/KRH_BASE_TEXPDYNAMICS.h"

namespace ondrel {

class TKRH_BASE_TEXPDYNAMICS : public TTabela_KRH_BASE_TEXPDYNAMICS {
public:
    using TTabela_KRH_BASE_TEXPDYNAMICS::TTabela_KRH_BASE_TEXPDYNAMICS;
    std::string ClassName() const override { return "TKRH_BASE_TEXPDYNAMICS"; }
};

}  // namespace ondrel
