#pragma once
// Record of the employee's physical description (KRH_EMP_TCOL_FIS, one row per employee): typed
// access to the columns of the current row.
#include "records/KRH_EMP_TCOL_FIS.h"

namespace ondrel {

class TRH_COL_FIS : public TTabela_KRH_EMP_TCOL_FIS {
public:
    using TTabela_KRH_EMP_TCOL_FIS::TTabela_KRH_EMP_TCOL_FIS;
};

}  // namespace ondrel
