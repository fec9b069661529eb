#pragma once
// Record of a contract's multiple employment (KRHF_EMP_TCOLCON_MVINC): one entry per other
// employer and span of months with the INSS and IRRF bases and amounts withheld there.
#include "records/KRHF_EMP_TCOLCON_MVINC.h"

namespace ondrel {

class TRHF_COLCON_MVINC : public TTabela_KRHF_EMP_TCOLCON_MVINC {
public:
    using TTabela_KRHF_EMP_TCOLCON_MVINC::TTabela_KRHF_EMP_TCOLCON_MVINC;
};

}  // namespace ondrel
