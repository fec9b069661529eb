#pragma once
// Record of the lawyers of an agreement's process (KRH_EMP_TACCONV_ADV).
#include <string>

#include "records/KRH_EMP_TACCONV_ADV.h"

namespace ondrel {

class TKRH_EMP_TACCONV_ADV : public TTabela_KRH_EMP_TACCONV_ADV {
public:
    using TTabela_KRH_EMP_TACCONV_ADV::TTabela_KRH_EMP_TACCONV_ADV;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_ADV"; }
};

}  // namespace ondrel
