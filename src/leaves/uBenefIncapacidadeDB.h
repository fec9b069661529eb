#pragma once
// Record of the incapacity-benefit requests (KRH_EMP_TBENEFINCAPACIDADE).
#include "records/KRH_EMP_TBENEFINCAPACIDADE.h"

namespace ondrel {

class TBenefIncapacidade : public TTabela_KRH_EMP_TBENEFINCAPACIDADE {
public:
    using TTabela_KRH_EMP_TBENEFINCAPACIDADE::TTabela_KRH_EMP_TBENEFINCAPACIDADE;
    std::string ClassName() const override { return "TBenefIncapacidade"; }
};

}  // namespace ondrel
