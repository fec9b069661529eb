#pragma once
// Record of the employee contracts an agreement covers (KRH_EMP_TACCONV_COL).
#include <string>

#include "records/KRH_EMP_TACCONV_COL.h"

namespace ondrel {

class TKRH_EMP_TACCONV_COL : public TTabela_KRH_EMP_TACCONV_COL {
public:
    using TTabela_KRH_EMP_TACCONV_COL::TTabela_KRH_EMP_TACCONV_COL;
    std::string ClassName() const override { return "TKRH_EMP_TACCONV_COL"; }
};

}  // namespace ondrel
