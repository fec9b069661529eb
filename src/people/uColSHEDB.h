#pragma once
// Record of an employee's special hourly wages by date (KRH_EMP_TCOL_SHE).
#include "records/KRH_EMP_TCOL_SHE.h"

namespace ondrel {

class TColSHE : public TTabela_KRH_EMP_TCOL_SHE {
public:
    using TTabela_KRH_EMP_TCOL_SHE::TTabela_KRH_EMP_TCOL_SHE;
};

}  // namespace ondrel
