#pragma once
// A judicial process reported in the yearly income-tax statement (DIRF).
#include "records/KRH_EMP_TPROCESSO_DIRF.h"

namespace ondrel {

class TKRH_EMP_TPROCESSO_DIRF : public TTabela_KRH_EMP_TPROCESSO_DIRF {
public:
    using TTabela_KRH_EMP_TPROCESSO_DIRF::TTabela_KRH_EMP_TPROCESSO_DIRF;
};

}  // namespace ondrel
