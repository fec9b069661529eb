#pragma once
// Record of a contract's FGTS and social-security data by competence month
// (KRHF_EMP_TCOLCON_FGTSGPS): option date and account, worker categories, percentages, occurrence.
#include "records/KRHF_EMP_TCOLCON_FGTSGPS.h"

namespace ondrel {

class TRHF_COLCON_FGTSGPS : public TTabela_KRHF_EMP_TCOLCON_FGTSGPS {
public:
    using TTabela_KRHF_EMP_TCOLCON_FGTSGPS::TTabela_KRHF_EMP_TCOLCON_FGTSGPS;
};

}  // namespace ondrel
