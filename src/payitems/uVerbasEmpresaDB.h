#pragma once
// Record of the company pay items (KRHF_BASE_TVERBASEMP): the pay item a company uses for a
// category of the classification tree, refined by worker.
#include "records/KRHF_BASE_TVERBASEMP.h"

namespace ondrel {

class TVerbasEmpresa : public TTabela_KRHF_BASE_TVERBASEMP {
public:
    using TTabela_KRHF_BASE_TVERBASEMP::TTabela_KRHF_BASE_TVERBASEMP;
};

}  // namespace ondrel
