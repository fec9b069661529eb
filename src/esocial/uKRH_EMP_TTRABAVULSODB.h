#pragma once
// Contribution amounts of non-port casual workers per company, month and service taker.
#include "records/KRH_EMP_TTRABAVULSO.h"

namespace ondrel {

class TKRH_EMP_TTRABAVULSO : public TTabela_KRH_EMP_TTRABAVULSO {
public:
    using TTabela_KRH_EMP_TTRABAVULSO::TTabela_KRH_EMP_TTRABAVULSO;
    std::string ClassName() const override { return "TKRH_EMP_TTRABAVULSO"; }
};

}  // namespace ondrel
