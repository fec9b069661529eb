#pragma once
// Record of a revenue item of a company's month (KRH_EMP_TPBM_REC): item number, revenue code,
// contribution rate and the revenue subject to it.
#include <string>

#include "records/KRH_EMP_TPBM_REC.h"

namespace ondrel {

class TKRH_EMP_TPBM_REC : public TTabela_KRH_EMP_TPBM_REC {
public:
    using TTabela_KRH_EMP_TPBM_REC::TTabela_KRH_EMP_TPBM_REC;
    std::string ClassName() const override { return "TKRH_EMP_TPBM_REC"; }
};

}  // namespace ondrel
