#pragma once
// What the Roit accounting receiver is told of an autonomous worker (KRH_EMP_TEXPCONTABAUT).
#include "records/KRH_EMP_TEXPCONTABAUT.h"

namespace ondrel {

class TKRH_EMP_TEXPCONTABAUT : public TTabela_KRH_EMP_TEXPCONTABAUT {
public:
    using TTabela_KRH_EMP_TEXPCONTABAUT::TTabela_KRH_EMP_TEXPCONTABAUT;
    std::string ClassName() const override { return "TKRH_EMP_TEXPCONTABAUT"; }
};

}  // namespace ondrel
