#pragma once
// The payroll-side yearly values of an employee. The manager has no class constructor of its own:
// whoever creates it binds it to KRHF_EMP_TCOL_ANO through the framework's constructor.
#include <string>

#include "govreports/dirf/uRHF_COL_ANODB.h"

namespace ondrel {

class TRHF_COL_ANOMGR : public TRHF_COL_ANO {
public:
    using TRHF_COL_ANO::TRHF_COL_ANO;
    std::string ClassName() const override { return "TRHF_COL_ANOMGR"; }
};

}  // namespace ondrel
