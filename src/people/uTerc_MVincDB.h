#pragma once
// Record of an autonomous worker's other employments (KRHF_BASE_TTERC_MVINC): one link per paying
// company, worker and span of months, with the INSS and income-tax figures of the other payer.
#include "records/KRHF_BASE_TTERC_MVINC.h"

namespace ondrel {

class TTerc_MVinc : public TTabela_KRHF_BASE_TTERC_MVINC {
public:
    using TTabela_KRHF_BASE_TTERC_MVINC::TTabela_KRHF_BASE_TTERC_MVINC;
};

}  // namespace ondrel
