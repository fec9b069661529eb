#pragma once
// Record of an employee's recurring pay items (KRHF_EMP_TVSCOL): a pay item paid every month
// from a start day, month and year until an optional end, with optional formulas of its own.
#include "records/KRHF_EMP_TVSCOL.h"

namespace ondrel {

class TVerbasSimCol : public TTabela_KRHF_EMP_TVSCOL {
public:
    using TTabela_KRHF_EMP_TVSCOL::TTabela_KRHF_EMP_TVSCOL;
};

}  // namespace ondrel
