#pragma once
// Record of the names of an employee's parents and spouse (KRH_EMP_TCOL_PARENT, one row per
// employee): typed access to the columns of the current row.
#include "records/KRH_EMP_TCOL_PARENT.h"

namespace ondrel {

class TRH_COL_PARENT : public TTabela_KRH_EMP_TCOL_PARENT {
public:
    using TTabela_KRH_EMP_TCOL_PARENT::TTabela_KRH_EMP_TCOL_PARENT;
};

}  // namespace ondrel
