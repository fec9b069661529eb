#pragma once
// Record of the company's agreements (KRH_EMP_TACCONV).
#include <string>

#include "records/KRH_EMP_TACCONV.h"

namespace ondrel {

class TKRH_EMP_TACCONV : public TTabela_KRH_EMP_TACCONV {
public:
    using TTabela_KRH_EMP_TACCONV::TTabela_KRH_EMP_TACCONV;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV"; }
};

}  // namespace ondrel
