#pragma once
// Record of one acquisition period covered by a vacation notice (KRH_EMP_TDET_AVISOFERIAS).
#include "records/KRH_EMP_TDET_AVISOFERIAS.h"

namespace ondrel {

class TKRH_EMP_TDET_AVISOFERIAS : public TTabela_KRH_EMP_TDET_AVISOFERIAS {
public:
    using TTabela_KRH_EMP_TDET_AVISOFERIAS::TTabela_KRH_EMP_TDET_AVISOFERIAS;
    std::string ClassName() const override { return "TKRH_EMP_TDET_AVISOFERIAS"; }
};

}  // namespace ondrel
