#pragma once
// Record of a contract's cost-centre plan, cost centre and worker class by competence month
// (KRH_EMP_TCOLCON_VINC).
#include "records/KRH_EMP_TCOLCON_VINC.h"

namespace ondrel {

class TRH_COLCON_VINC : public TTabela_KRH_EMP_TCOLCON_VINC {
public:
    using TTabela_KRH_EMP_TCOLCON_VINC::TTabela_KRH_EMP_TCOLCON_VINC;
};

}  // namespace ondrel
