#pragma once
// Record of a vacation notice (KRH_EMP_TAVISOFERIAS).
#include "records/KRH_EMP_TAVISOFERIAS.h"

namespace ondrel {

class TKRH_EMP_TAVISOFERIAS : public TTabela_KRH_EMP_TAVISOFERIAS {
public:
    using TTabela_KRH_EMP_TAVISOFERIAS::TTabela_KRH_EMP_TAVISOFERIAS;
    std::string ClassName() const override { return "TKRH_EMP_TAVISOFERIAS"; }
};

}  // namespace ondrel
