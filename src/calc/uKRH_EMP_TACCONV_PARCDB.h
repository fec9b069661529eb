#pragma once
// Record of an agreement's installments (KRH_EMP_TACCONV_PARC).
#include <string>

#include "records/KRH_EMP_TACCONV_PARC.h"

namespace ondrel {

class TKRH_EMP_TACCONV_PARC : public TTabela_KRH_EMP_TACCONV_PARC {
public:
    using TTabela_KRH_EMP_TACCONV_PARC::TTabela_KRH_EMP_TACCONV_PARC;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_PARC"; }
};

}  // namespace ondrel
