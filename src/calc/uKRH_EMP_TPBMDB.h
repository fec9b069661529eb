#pragma once
// Record of a company's monthly revenue base (KRH_EMP_TPBM): company, month and gross revenue.
#include <string>

#include "records/KRH_EMP_TPBM.h"

namespace ondrel {

class TKRH_EMP_TPBM : public TTabela_KRH_EMP_TPBM {
public:
    using TTabela_KRH_EMP_TPBM::TTabela_KRH_EMP_TPBM;
    std::string ClassName() const override { return "TKRH_EMP_TPBM"; }
};

}  // namespace ondrel
